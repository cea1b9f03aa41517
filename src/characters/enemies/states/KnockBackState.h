#pragma once

#include "characters/enemies/states/EnemyState.h"

namespace quietus {

// A hit that did not kill: the enemy slides away from the attacker, whose position is the payload, collects itself and
// turns back. It cannot be struck while it slides. What it does then is up to the kind.
class KnockBackState : public EnemyState, public IPayloadedState<Vec3> {
public:
    using EnemyState::EnemyState;

    void Enter(Vec3 attackerPosition) override;
    void Exit() override;

protected:
    // Runs once the enemy faces the attacker, and must leave the state.
    virtual Routine Respond() = 0;

private:
    Routine LookupRoutine(Vec3 impulseDirection);
    Routine Slide(Vec3 direction);
    Routine TurnToFace(Vec3 direction);

    RoutineHandle _routine;
    Ref<Node> _groundDustParticle;
};

} // namespace quietus
