#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"

namespace quietus {

// What a run earns in one currency. Each run starts by emptying that wallet.
class PlayerKillRewardsConfig final : public Asset {
public:
    CurrencyType Currency = CurrencyType::Money;
    int StartMissionReward = 0;
    int CompleteMissionReward = 0; // for each completed level
    int KillEnemyReward = 0;
    int HideEnemyReward = 0;
    float FineForAlarm = 0.2f;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
