#pragma once

#include "economy/rewards/RewardsData.h"

#include <optional>
#include <vector>

namespace quietus {

struct RewardsPair {
    quietus::RewardableType RewardableType = quietus::RewardableType::None;
    int Count = 0;
};

struct RewardsBetweenLevelsData {
    std::vector<RewardsPair> Map; // in the order in which the kinds first came
};

// The sums, by kind, of all that was collected in the levels of the current mission, for the screen at its end. They
// are kept in the preferences, and so last through a restart. Nothing is claimed here.
class RewardsBetweenLevelsFileProvider {
public:
    static void Save(const RewardsData& rewards);
    static void AddResource(RewardableType type, int count);
    static RewardsData Read();
    static void Reset();
    static void Print();

    static const RewardsBetweenLevelsData& GetData();
    // What is stored; nothing when that is empty or malformed. Entries that make no sense are left out.
    static std::optional<RewardsBetweenLevelsData> Load();
};

} // namespace quietus
