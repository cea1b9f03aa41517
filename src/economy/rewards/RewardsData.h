#pragma once

#include "economy/rewards/PairCountRewardable.h"

#include <vector>

namespace quietus {

// A fixed bundle of rewards that is claimed in one call. A special one flies to the counters with more icons.
class RewardsData {
public:
    RewardsData() = default;
    explicit RewardsData(std::vector<PairCountRewardable> rewardables, bool isSpecial = false)
        : _rewardables(std::move(rewardables)), _isSpecial(isSpecial) {}

    const std::vector<PairCountRewardable>& Pairs() const { return _rewardables; }
    auto begin() const { return _rewardables.begin(); }
    auto end() const { return _rewardables.end(); }
    bool IsSpecial() const { return _isSpecial; }

    void ClaimAll() const {
        for (const PairCountRewardable& pair : _rewardables) {
            pair.Claim();
        }
    }

private:
    std::vector<PairCountRewardable> _rewardables;
    bool _isSpecial = false;
};

} // namespace quietus
