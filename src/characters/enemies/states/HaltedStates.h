#pragma once

#include "characters/enemies/states/EnemyState.h"

// The states in which an enemy stays where it is until something else moves it on.

namespace quietus {

// Frozen by the player's strike.
class DefaultEnemyBlockedState : public EnemyState, public IState {
public:
    using EnemyState::EnemyState;

    void Enter() override { _animator.SetPose(EnemyPose::Stand); }
};

// Blinded: it looks around until it can see again.
class DefaultEnemyInfinityLookupState final : public EnemyState, public IState {
public:
    using EnemyState::EnemyState;

    void Enter() override {
        _animator.SetPose(EnemyPose::Lookout);
        _enemy.TriggerAttentionMark(AttentionMarkType::Light);
    }
    void Exit() override { _animator.SetLookout(false); }
};

class DefaultEnemyDeathState : public EnemyState, public IState {
public:
    using EnemyState::EnemyState;

    void Enter() override { _animator.Kill(); }
};

} // namespace quietus
