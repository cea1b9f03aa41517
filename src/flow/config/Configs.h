#pragma once

#include "flow/config/CharacterSettings.h"
#include "flow/config/LevelSettings.h"
#include "flow/config/RewardSettings.h"
#include "platform/content/Asset.h"

namespace quietus {

class ExchangeConfigContainer;
class FreePacksConfig;
class PlayerKillRewardsConfig;

// All gameplay tuning, shared read-only for the whole run; the composition root hands it out. The defaults here and in
// its records only stand until content says otherwise: the values in use are in content/configs/Configs.json.
class Configs final : public Asset {
public:
    quietus::CameraSettings CameraSettings;
    PlayerConfigs PlayerSettings;
    quietus::PlayerDamagedViewSettings PlayerDamagedViewSettings;
    quietus::PlayerFlipSettings PlayerFlipSettings;
    quietus::EnemiesSettings EnemiesSettings;
    quietus::AlarmSettings AlarmSettings;
    quietus::LastEnemySlowmoKillingSettings LastEnemySlowmoKillingSettings;
    quietus::OutlineSettings OutlineSettings;
    quietus::SlowmoHelperSettings SlowmoHelperSettings;
    quietus::BombsSettings BombsSettings;
    quietus::LightSwitchSettings LightSwitchSettings;
    quietus::LayersSettings LayersSettings;
    quietus::TrapSettings TrapSettings;
    quietus::BonusLevelSettings BonusLevelSettings;
    quietus::MoneySpawnSettings MoneySpawnSettings;
    quietus::LevelRewardsData LevelRewardsData;
    quietus::NoiseSettings NoiseSettings;
    quietus::LevelMaterials LevelMaterials;
    quietus::InAppsConfigs InAppsConfigs;
    quietus::DropableConfigs DropableConfigs;
    quietus::ThrowableConfigs ThrowableConfigs;
    Ref<quietus::PlayerKillRewardsConfig> PlayerKillRewardsConfig;
    Ref<quietus::ExchangeConfigContainer> ExchangeConfigContainer;
    Ref<quietus::FreePacksConfig> FreePacksConfig;

    int DefaultMoneyByEnemyLevel = 50; // shared between the level's enemies
    int DefaultMoneyByBossLevel = 50;
    int DefaultMoneyByAlarm = 50;    // for a level won without an alarm
    float ExclamationMarkTime = 4.f; // seconds
    Curve ExclamationMarkAppearCurve;
    float HealthbarDissapearTime = 4.f; // seconds

    void Describe(FieldVisitor& fields) override;

protected:
    void OnLoaded() override;
};

} // namespace quietus
