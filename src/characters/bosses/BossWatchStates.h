#pragma once

#include "characters/enemies/states/EnemyState.h"

// The ways in which a boss keeps watch. None of these states ends by itself.

namespace quietus {

// In any of these a boss can be struck, and starts a fight on sight.
class BossWatchState : public EnemyState, public virtual IState {
public:
    using EnemyState::EnemyState;

    void Enter() override { _animator.SetPose(EnemyPose::Stand); }
};

// Looks about, though its cone stays put.
class BossIdleState final : public BossWatchState {
public:
    using BossWatchState::BossWatchState;

    void Enter() override { _animator.SetPose(EnemyPose::Lookout); }
    void Exit() override { _animator.SetLookout(false); }
};

// Faces down the screen, with its cone narrowing and widening.
class BossRunnerIdleWidingViewState final : public BossWatchState, public IUpdateState {
public:
    using BossWatchState::BossWatchState;

    void Enter() override;
    void Update() override;

private:
    float _timer = 0.f; // the phase of the cone's breathing, in radians
};

// A watch that looks back along the path. Every return to it counts as one point further, after a fight as after a run.
class BossLookingBackState : public BossWatchState, public IUpdateState {
public:
    using BossWatchState::BossWatchState;

    void Enter() override;

protected:
    // One frame of the turn toward the previous point. True once it faces it, or has none.
    bool TurnBack();

private:
    int _runsAmount = -1;
};

// Looks back, then spins steadily on the spot.
class BossRunnerIdleRotationState final : public BossLookingBackState {
public:
    using BossLookingBackState::BossLookingBackState;

    void Enter() override;
    void Update() override;

private:
    bool _isCentered = false;
};

// Looks back and stays so: the sweep is in the idle clip, which the cones follow.
class BossCowboyIdleRotatingState final : public BossLookingBackState {
public:
    using BossLookingBackState::BossLookingBackState;

    void Update() override { TurnBack(); }
};

} // namespace quietus
