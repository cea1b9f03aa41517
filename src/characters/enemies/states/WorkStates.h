#pragma once

#include "characters/base/PingPongIndex.h"
#include "characters/enemies/states/EnemyState.h"

// What an undisturbed enemy does. None of these states ends by itself.

namespace quietus {

// For an enemy that aims by twisting its spine: holds the twist as work resumes, and lets it go over half a second.
class SpineAimFade {
public:
    // Without a spine it does nothing.
    SpineAimFade(Ref<Node> spineToRotate, const EnemyData& data);

    void Restart() { _weightOfIK = 1.f; }
    void Apply();

private:
    Ref<Node> _spineToRotate;
    Quat _aim;
    float _weightOfIK = 0.f;
};

// Work done on the spot where the enemy stood when the level began.
class EnemyPostState : public EnemyState {
public:
    explicit EnemyPostState(HostileCharacter& enemy);

protected:
    // One step of the way back. True once the enemy stands on its post.
    bool ReturnToPost();

private:
    Vec3 _startPoint;
};

// Stands guard, facing the way it was placed.
class DefaultEnemyIdleState final : public EnemyPostState, public IUpdateState, public ILateUpdateState {
public:
    DefaultEnemyIdleState(HostileCharacter& enemy, Ref<Node> spineToRotate);

    void Enter() override;
    void Update() override;
    void LateUpdate() override { _spine.Apply(); }

private:
    SpineAimFade _spine;
    Vec3 _startLookRotation;
};

// Stands and faces each point of its path in turn.
class DefaultEnemyIdleRotationState final : public EnemyPostState, public IUpdateState {
public:
    using EnemyPostState::EnemyPostState;

    void Enter() override;
    void Update() override;

private:
    int _pathPointIndex = 0;
    float _lookingOnTargetTimer = 0.f; // seconds left
};

// Walks its path there and back, stopping to turn at each point. An interrupted patrol goes on where it was heading.
class DefaultEnemyMovementByPathState final : public EnemyState, public IUpdateState, public ILateUpdateState {
public:
    DefaultEnemyMovementByPathState(HostileCharacter& enemy, Ref<Node> spineToRotate);

    void Enter() override;
    void Update() override;
    void LateUpdate() override { _spine.Apply(); }

private:
    SpineAimFade _spine;
    PingPongIndex _pathPointIndex;
};

} // namespace quietus
