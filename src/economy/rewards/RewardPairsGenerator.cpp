/*
 * Builds the reward bundles for a won level, a failed level and the abilities' money reward, and
 * can queue them for a flight. `Init` must supply the configs before money or diamond amounts are
 * read. Building a win bundle is not a pure read: it can reset chest timers and it draws a random
 * diamond count.
 */
#include "economy/rewards/RewardPairsGenerator.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/slots/BoxesInterlayer.h"
#include "flow/config/AbilititesShopConfigs.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "platform/math/Random.h"

namespace quietus {
namespace {

using FlightFilter = StartGameRewardsFlying::Filters;

constexpr int kFallbackCount = 10;

// The filter is passed only to the queued flight, so the returned bundle still holds every pair
// for the caller to claim.
RewardsData Bundle(std::vector<PairCountRewardable> pairs, bool queueFlight, FlightFilter filter) {
    RewardsData bundle(std::move(pairs));
    if (queueFlight) {
        StartGameRewardsFlying::Add(bundle, filter);
    }
    return bundle;
}

} // namespace

void RewardPairsGenerator::Inject() {
    DIContainer::RegisterAsSingle<RewardPairsGenerator>(this);
}

void RewardPairsGenerator::Init(const Ref<const Configs>& configs,
                                const Ref<const AbilititesShopConfigs>& abilitiesShopConfigs) {
    _configs = configs;
    _abilititesShopConfigs = abilitiesShopConfigs;
}

RewardsData RewardPairsGenerator::GenerateWinDefault(bool isShowOnNextLevelStart) const {
    return Bundle(GenerateExtraRewards(), isShowOnNextLevelStart, FlightFilter::MoneyAndDiamonds);
}

// A failed level pays nothing: the bundle is empty, but it is still handed to the queue when
// asked.
RewardsData RewardPairsGenerator::GenerateFailDefault(bool isShowOnNextLevelStart) const {
    return Bundle({}, isShowOnNextLevelStart, FlightFilter::MoneyAndDiamonds);
}

RewardsData RewardPairsGenerator::GenerateAbilitiesMoneyReward(bool isShowOnNextLevelStart) const {
    const int amount = _abilititesShopConfigs->MoneyByAbilitiesReward;
    // A configured amount of 0 or less pays 10 instead.
    return Bundle({GenerateReward(RewardableType::Money, amount, kFallbackCount)}, isShowOnNextLevelStart,
                  FlightFilter::None);
}

PairCountRewardable RewardPairsGenerator::GenerateReward(RewardableType type, int amount, int countByDefault) {
    return {amount > 0 ? amount : countByDefault, RewardsExtentions::FindRewardable(type)};
}

std::vector<PairCountRewardable> RewardPairsGenerator::GenerateExtraRewards() const {
    // Leaves before the loop, so replaying an earlier level resets no chest timer either.
    if (!DIContainer::AsSingle<ILevelsData>()->IsCurrentLevelMax()) {
        return {};
    }
    const LevelDefinition& level = CurrentLevelDefinition();
    std::vector<PairCountRewardable> pairs;
    // Kinds other than boxes and diamonds are passed over, so listing money here adds nothing to
    // the bundle.
    for (const RewardableType kind : level.ExtraRewards) {
        if (RewardsExtentions::IsIDIsBox(kind)) {
            if (level.ResetChestTimerOnReward) {
                // The timer is reset while the bundle is being built, not when it is claimed, so
                // generating a second bundle for the same win resets it again.
                DIContainer::AsSingle<BoxesInterlayer>()->ResetTimer(RewardsExtentions::RewardableToBoxType(kind));
            }
            pairs.push_back(GenerateReward(kind, 1, 1));
        } else if (kind == RewardableType::Diamonds) {
            const IntVec2 range = _configs->LevelRewardsData.DiamondsByDiamondsLevel;
            // The fallback applies after the draw, so a drawn 0 gives 10 diamonds rather than
            // none.
            pairs.push_back(GenerateReward(kind, Random::Range(range.x, range.y), kFallbackCount));
        }
    }
    return pairs;
}

} // namespace quietus
