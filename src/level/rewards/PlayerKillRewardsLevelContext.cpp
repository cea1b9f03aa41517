/*
 * Turns each event of a run into an amount from the config and hands it to the shared wallets
 * through `Pay`. Paying, saving and resetting all use the config's one currency, so they act on
 * the same wallet.
 */
#include "level/rewards/PlayerKillRewardsLevelContext.h"

#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/PlayerKillRewardsConfig.h"

namespace quietus {

PlayerKillRewardsLevelContext::PlayerKillRewardsLevelContext(CurrencyInterlayer& currencies,
                                                             const PlayerKillRewardsConfig& config)
    : _currencies(currencies), _config(config) {}

void PlayerKillRewardsLevelContext::AddStartMissionReward() {
    Pay(_config->StartMissionReward);
}

void PlayerKillRewardsLevelContext::AddCompleteLevelReward() {
    Pay(_config->CompleteMissionReward);
}

void PlayerKillRewardsLevelContext::AddKillEnemyReward() {
    Pay(_config->KillEnemyReward);
}

void PlayerKillRewardsLevelContext::AddHideEnemyReward() {
    Pay(_config->HideEnemyReward);
}

void PlayerKillRewardsLevelContext::SaveCurrency() {
    _currencies->SaveCurrency(_config->Currency);
}

void PlayerKillRewardsLevelContext::Reset() {
    _currencies->ResetCurrencyAmount(_config->Currency);
}

// `const` covers only this object: the wallet behind the reference still changes.
void PlayerKillRewardsLevelContext::Pay(int amount) const {
    _currencies->AddCurrency(_config->Currency, amount, /*withSave=*/false);
}

} // namespace quietus
