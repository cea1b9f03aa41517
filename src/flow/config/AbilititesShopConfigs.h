#pragma once

#include "platform/content/Asset.h"

namespace quietus {

// The tuning of the abilities roll before a level.
class AbilititesShopConfigs final : public Asset {
public:
    int MoneyByAbilitiesReward = 400;
    float RandomizationSpeed = 0.05f; // seconds between two faces of a rolling card
    int Randoms = 15;                 // faces shown before it stops
    int LevelIDOfFreeAbilities = 3;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
