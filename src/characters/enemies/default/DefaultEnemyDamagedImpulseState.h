#pragma once

#include "characters/enemies/states/KnockBackState.h"

namespace quietus {

// A guard's stagger. Once it has turned round, it looks for its attacker for a while and then goes back to work.
class DefaultEnemyDamagedImpulseState final : public KnockBackState {
public:
    using KnockBackState::KnockBackState;

    void Enter(Vec3 attackerPosition) override;

private:
    Routine Respond() override;
};

} // namespace quietus
