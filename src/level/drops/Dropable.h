#pragma once

#include "economy/EconomyEnums.h"
#include "platform/object/Component.h"

namespace quietus {

class RewardsData;

// A reward thrown into the world. It bounces, waits, flies to the player and is destroyed when it arrives.
class Dropable final : public Component {
public:
    RewardableType Type = RewardableType::None;

    void InitRewards(RewardsData rewardsData);
    // With `isAutoCollect` it pays at once instead. A zero direction throws it anywhere.
    void DropIt(bool isMustCollectByDistance, bool isAutoCollect, const Vec3& forceDirection);
    void Collect(Callback<> onReachTarget);
};

} // namespace quietus
