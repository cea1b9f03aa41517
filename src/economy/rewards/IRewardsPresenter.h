#pragma once

#include "economy/rewards/PairCountRewardable.h"

#include <vector>

namespace quietus {

// What the economy asks of the screens when it grants something. The meta canvas registers itself under this; until it
// has, rewards are granted unseen and their flights wait in the queue.
class IRewardsPresenter {
public:
    virtual ~IRewardsPresenter() = default;

    // Hands the draw to the box-opening panel and shows it. The rewards are claimed right after.
    virtual void ShowOpenedBox(BoxType type, const std::vector<PairCountRewardable>& rewards,
                               const std::vector<PureRewardInfo>& records) = 0;
    // Starts the flights that wait in `StartGameRewardsFlying`.
    virtual void SpawnQueuedRewards() = 0;
};

} // namespace quietus
