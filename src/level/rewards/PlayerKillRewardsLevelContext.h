/*
 * Declares the rewards object, which holds the wallets and the config by `Ref` and keeps no
 * running total of its own.
 */
#pragma once

#include "level/rewards/IPlayerKillRewardsLevelContext.h"
#include "platform/object/Ref.h"

namespace quietus {

class CurrencyInterlayer;
class PlayerKillRewardsConfig;

// The run's rewards, at the amounts of one `PlayerKillRewardsConfig`.
class PlayerKillRewardsLevelContext final : public Object, public IPlayerKillRewardsLevelContext {
public:
    PlayerKillRewardsLevelContext(CurrencyInterlayer& currencies, const PlayerKillRewardsConfig& config);

    void AddStartMissionReward() override;
    void AddCompleteLevelReward() override;
    void AddKillEnemyReward() override;
    void AddHideEnemyReward() override;
    void SaveCurrency() override;
    void Reset() override;

private:
    // The four `Add` methods reach the wallet only through this, so a change here affects every
    // reward.
    void Pay(int amount) const;

    Ref<CurrencyInterlayer> _currencies;
    Ref<const PlayerKillRewardsConfig> _config;
};

} // namespace quietus
