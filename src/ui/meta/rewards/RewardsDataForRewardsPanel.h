#pragma once

#include "economy/rewards/RewardsData.h"
#include "economy/rewards/RewardsExtentions.h"

namespace quietus {

// What a list of rewards shows: the pairs, which can be claimed and doubled, and for each a record of how it looked.
class RewardsDataForRewardsPanel {
public:
    RewardsDataForRewardsPanel() = default;
    RewardsDataForRewardsPanel(std::vector<PairCountRewardable> changeable, std::vector<PureRewardInfo> records,
                               bool isSpecial)
        : _rewardablesChangeable(std::move(changeable)),
          _rewardablesNoChangeable(std::move(records)),
          _isSpecial(isSpecial) {}
    // Records the rewards as they look now.
    explicit RewardsDataForRewardsPanel(const RewardsData& rewards)
        : RewardsDataForRewardsPanel(rewards.Pairs(), RewardsExtentions::GeneratePureRewardsData(rewards.Pairs()),
                                     rewards.IsSpecial()) {}

    const std::vector<PairCountRewardable>& GetChangeable() const { return _rewardablesChangeable; }
    const std::vector<PureRewardInfo>& GetNotChengeable() const { return _rewardablesNoChangeable; }
    bool IsSpecial() const { return _isSpecial; }

    void ClaimAll() const { RewardsData(_rewardablesChangeable).ClaimAll(); }

private:
    std::vector<PairCountRewardable> _rewardablesChangeable;
    std::vector<PureRewardInfo> _rewardablesNoChangeable;
    bool _isSpecial = false;
};

} // namespace quietus
