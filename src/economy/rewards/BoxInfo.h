#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"
#include "platform/math/Math.h"

#include <vector>

namespace quietus {

class Sprite;

// One row of a reward table.
struct RewardRarityConfig {
    float Probability = 0.f;  // its weight; "Rarity" in content
    IntVec2 CountRange{0, 0}; // the upper bound is exclusive; equal bounds give that count
    quietus::RewardableType RewardableType = quietus::RewardableType::Money;

    bool operator==(const RewardRarityConfig&) const = default;

    void Describe(FieldVisitor& fields);
};

// A reward table and how it is drawn from.
class BoxInfo final : public Asset {
public:
    BoxType Type = BoxType::None;
    int RewardsCount = 0; // draws for each opening
    int ToOpenDiamondsCost = 0;
    Ref<Sprite> StoreBackground;
    bool IsRepeatable = false; // one row may come up more than once in an opening
    bool HasSpins = false;
    std::vector<RewardRarityConfig> Configs;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
