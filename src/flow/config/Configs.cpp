#include "flow/config/Configs.h"

#include "economy/exchange/ExchangeConfigContainer.h"
#include "flow/config/FirstOfType.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/config/PlayerKillRewardsConfig.h"
#include "platform/content/Describe.h"
#include "player/throwables/ThrowableData.h"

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

// Any noise may be made in any level, and how far it carries is looked up as it is made. A stock of any throwable is
// carried from level to level, and the bar shows each that the player holds.
void Configs::OnLoaded() {
    for (const NoiseProducerType producer : EnumValues<NoiseProducerType>()) {
        NeededOfType(NoiseSettings.NoisePowers, &NoiseSettings::NoisePowerMap::ProducerType, producer,
                     {*this, "NoiseSettings.NoisePowers", "ProducerType"});
    }
    for (const ThrowableTypes throwable : EnumValues<ThrowableTypes>()) {
        if (throwable != ThrowableTypes::None) {
            NeededOfType(ThrowableConfigs.Throwables, &AbstractThrowableData::Type, throwable,
                         {*this, "ThrowableConfigs.Throwables", "Type"});
        }
    }
}

} // namespace quietus
