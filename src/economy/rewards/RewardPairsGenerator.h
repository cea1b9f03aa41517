#pragma once

#include "economy/rewards/RewardsData.h"

namespace quietus {

class AbilititesShopConfigs;
class Configs;

// Builds the bundles of the level flow; claiming them is up to the caller. With `isShowOnNextLevelStart` a bundle is
// also queued to fly when the next scene opens.
class RewardPairsGenerator final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Ref<const Configs>& configs, const Ref<const AbilititesShopConfigs>& abilitiesShopConfigs);

    // The extra rewards of the level being played, which only its first win pays.
    RewardsData GenerateWinDefault(bool isShowOnNextLevelStart) const;
    RewardsData GenerateFailDefault(bool isShowOnNextLevelStart) const;
    RewardsData GenerateAbilitiesMoneyReward(bool isShowOnNextLevelStart) const;

    // `countByDefault` stands in for an amount of 0 or less.
    static PairCountRewardable GenerateReward(RewardableType type, int amount, int countByDefault);

private:
    std::vector<PairCountRewardable> GenerateExtraRewards() const;

    Ref<const Configs> _configs;
    Ref<const AbilititesShopConfigs> _abilititesShopConfigs;
};

} // namespace quietus
