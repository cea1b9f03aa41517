/*
 * Turns a weighted table into rewards: rows are drawn, each is resolved to a rewardable, and a
 * count is drawn from the row's range. Rows can drop out on the way, so the result may be shorter
 * than rewardsCount.
 */
#include "economy/rewards/RewardsGenerator.h"

#include "core/random/IntelligentRandom.h"
#include "economy/rewards/RewardsExtentions.h"
#include "flow/progress/GameStates.h"

namespace quietus {

std::vector<PairCountRewardable> RewardsGenerator::Generate(const std::vector<RewardRarityConfig>& configs,
                                                            int rewardsCount, bool isRepeatable,
                                                            const std::string& title) const {
    std::vector<PairCountRewardable> pairs;
    for (const RewardRarityConfig& row :
         IntelligentRandom::GenerateRandomRarities(configs, rewardsCount, isRepeatable)) {
        RewardableType kind = row.RewardableType;
        if (kind == RewardableType::ThrowableGeneral) {
            if (!GameStates::IsCanGenerateThrowables()) {
                continue;
            }
            // Each general row gets its own pick, so two such rows may give different throwables.
            kind = RewardsExtentions::GetRandomThrowable();
        }
        const Ref<Rewardable> rewardable = RewardsExtentions::FindRewardable(kind);
        // Only an exhausted kind is left out. The count is not cut to the capacity here.
        if (rewardable->Capacity() > 0) {
            pairs.emplace_back(Random::Range(row.CountRange.x, row.CountRange.y), rewardable, title);
        }
    }
    return pairs;
}

} // namespace quietus
