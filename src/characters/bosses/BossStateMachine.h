#pragma once

#include "characters/enemies/states/HaltedStates.h"
#include "core/states/UpdateStateMachine.h"

namespace quietus {

// The states that every boss has: stopped, running and dead. A kind's machine adds its own.
class BossStateMachine : public UpdateStateMachine {
public:
    explicit BossStateMachine(HostileCharacter& boss);
};

// Staggered by a hit, or held for the finishing blow.
class BossRunnerBlockedState final : public DefaultEnemyBlockedState {
public:
    using DefaultEnemyBlockedState::DefaultEnemyBlockedState;
};

class BossRunnerDeathState final : public DefaultEnemyDeathState {
public:
    using DefaultEnemyDeathState::DefaultEnemyDeathState;
};

// Runs, seeing nothing, to the next point of its path, turns to that point's facing and goes back to work. When no
// point is left, the last one serves again.
class BossRunnerMoveToAnotherPointState final : public EnemyState, public IUpdateState {
public:
    using EnemyState::EnemyState;

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    Vec3 _targetPoint{0.f};
    Vec3 _targetForward = kForward;
    int _runsAmount = 0;
};

} // namespace quietus
