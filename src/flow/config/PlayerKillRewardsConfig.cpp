/*
 * Lists for a field visitor the currency and the amounts that a run can earn or lose.
 */
#include "flow/config/PlayerKillRewardsConfig.h"

#include "platform/content/Describe.h"

namespace quietus {

void PlayerKillRewardsConfig::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Currency, StartMissionReward, CompleteMissionReward, KillEnemyReward, HideEnemyReward,
             FineForAlarm);
}

} // namespace quietus
