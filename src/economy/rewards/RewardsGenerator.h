#pragma once

#include "economy/rewards/BoxInfo.h"
#include "economy/rewards/PairCountRewardable.h"

#include <vector>

namespace quietus {

class IRewardsGenerator {
public:
    virtual ~IRewardsGenerator() = default;

    virtual std::vector<PairCountRewardable> Generate(const std::vector<RewardRarityConfig>& configs, int rewardsCount,
                                                      bool isRepeatable, const std::string& title) const = 0;
};

// Draws rows by weight, then a count for each. A row yields nothing when its kind has run out, or when it is a
// throwable and those have not been introduced yet. Throws for a table that cannot give that many rows.
class RewardsGenerator final : public IRewardsGenerator {
public:
    std::vector<PairCountRewardable> Generate(const std::vector<RewardRarityConfig>& configs, int rewardsCount,
                                              bool isRepeatable, const std::string& title) const override;
};

} // namespace quietus
