#pragma once

#include "characters/enemies/base/HostileCharacter.h"
#include "core/states/States.h"

namespace quietus {

// The base of an enemy's or a boss's states: the parts of its owner that nearly all of them use. A state is made after
// `HostileCharacter::Init` has created those parts, and dies with its owner.
class EnemyState : public Object, public virtual IExitableState {
public:
    explicit EnemyState(HostileCharacter& enemy);

    void Exit() override {}

protected:
    // Sweeps the surroundings, with the cones following the head.
    void StartLookingAround();
    // Runs straight ahead, with the cones following the body.
    void StartRunning();
    // One frame of a run at chasing speed. True once the enemy stands there, or as near as it can get.
    bool RunTo(const Vec3& point);
    // Calms the cones and sends the enemy back to its work, which leaves this state.
    void GiveUp();

    HostileCharacter& _enemy;
    EnemyMover& _mover;
    EnemyAnimator& _animator;
    FieldOfViewRadiusesResolver& _views;
    const EnemyData& _data;
};

} // namespace quietus
