#pragma once

namespace quietus {

// Pays the configured currency for what the player does in a run. Nothing but `SaveCurrency` and `Reset` saves it.
class IPlayerKillRewardsLevelContext {
public:
    virtual ~IPlayerKillRewardsLevelContext() = default;

    virtual void AddStartMissionReward() = 0;
    virtual void AddCompleteLevelReward() = 0;
    virtual void AddKillEnemyReward() = 0;
    virtual void AddHideEnemyReward() = 0;
    virtual void SaveCurrency() = 0;
    // Empties the wallet.
    virtual void Reset() = 0;
};

} // namespace quietus
