#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"

namespace quietus {

class Configs;
class EnemiesController;
struct CharacterDamageInfo;

// The one place where a level is won or lost. Only the first of its endings counts.
class WinLoseController final : public Object, public IDependency {
public:
    WinLoseController(EnemiesController& enemiesController, const Configs& configs);

    void Inject() override;

    void CallWin();
    void CallLose(const CharacterDamageInfo& info);
    // For developers: also kills every enemy and opens the level's boxes, but pays no reward for completion.
    void CallWinWithKillingEveryone();
    bool IsLevelEnded() const { return _isLevelEnded; }

    // Both reload the scene: at the level that was lost and with full health, or at the mission's first level.
    void Revive() const;
    void RestartPlayerLevelCycle() const;

    void SendKilledEnemiesMap() const;

private:
    static void EndLevel(const char* soundGroup);

    Ref<EnemiesController> _enemiesController;
    Ref<const Configs> _configs;
    bool _isLevelEnded = false;
};

} // namespace quietus
