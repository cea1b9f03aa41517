#include "flow/config/Configs.h"

#include "economy/exchange/ExchangeConfigContainer.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/config/PlayerKillRewardsConfig.h"
#include "platform/content/Describe.h"

namespace quietus {

void Configs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, CameraSettings, PlayerSettings, PlayerDamagedViewSettings, PlayerFlipSettings, EnemiesSettings,
             AlarmSettings, LastEnemySlowmoKillingSettings, OutlineSettings, SlowmoHelperSettings, BombsSettings,
             LightSwitchSettings, LayersSettings, TrapSettings, BonusLevelSettings, MoneySpawnSettings,
             LevelRewardsData, NoiseSettings, LevelMaterials, InAppsConfigs, DropableConfigs, ThrowableConfigs,
             PlayerKillRewardsConfig, ExchangeConfigContainer, FreePacksConfig, DefaultMoneyByEnemyLevel,
             DefaultMoneyByBossLevel, DefaultMoneyByAlarm, ExclamationMarkTime, ExclamationMarkAppearCurve,
             HealthbarDissapearTime);
}

} // namespace quietus
