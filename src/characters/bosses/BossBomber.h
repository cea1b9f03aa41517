#pragma once

#include "characters/bosses/AbstractBoss.h"

namespace quietus {

// The boss who watches one way, and lobs bomb after bomb at a player he can see.
class BossBomber final : public AbstractBoss {
private:
    void LocalInit() override;
    void EnterWorkState() override;
    void EnterAttackState() override;
    bool ShootsFromWeapon() const override { return false; } // he only throws
};

} // namespace quietus
