#pragma once

#include "characters/enemies/states/EnemyState.h"
#include "platform/content/Template.h"

// The ways in which a boss fights. It stands its ground, and goes back to its watch once the player is out of sight.

namespace quietus {

class AbstractBoss;

// In any of these a boss can be struck.
class BossFightState : public EnemyState, public IUpdateState {
public:
    explicit BossFightState(AbstractBoss& boss);

    void Enter() override;
    void Exit() override;

protected:
    bool IsSeeLivingPlayer() const;
    // Where a mark under the player lies.
    Vec3 FloorUnderPlayer() const;
    // Makes a mark spring up on the floor.
    static Ref<Node> ShowMarker(const Template<>& marker, const Vec3& spot, const Vec3& scale);

    AbstractBoss& _boss;
};

// Raises the alarm, tracks the player and attacks in a steady rhythm: with a burst of bullets, unless a kind has
// something else. An attack that has begun goes on outside the state.
class BossShootingState : public BossFightState {
public:
    using BossFightState::BossFightState;

    void Enter() override;
    void Update() override;

protected:
    virtual Routine ShootingSequence();

private:
    void FireAtPlayer();

    float _shootingTimer = 0.f; // seconds gathered toward the next attack
};

// If its data says `Throwing`, the runner marks the floor under the player and then throws a bomb there.
class BossRunnerAttackState final : public BossShootingState {
public:
    using BossShootingState::BossShootingState;

private:
    Routine ShootingSequence() override;
    Routine ThrowAtMark();
};

// The cowboy's cones follow his head on watch, and his body in a fight.
class BossCowboyShootingState final : public BossShootingState {
public:
    using BossShootingState::BossShootingState;

    void Enter() override;
    void Exit() override;
};

// Marks the floor under the player with a zone that fills, and throws a bomb there. Losing sight of the player does not
// stop a throw; a hit does. It raises no alarm.
class BossBomberAttackState final : public BossFightState {
public:
    using BossFightState::BossFightState;

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    Routine ThrowSequence();
    void RemoveMarker();

    Vec3 _lookPoint{0.f};
    RoutineHandle _throw;
    Ref<Node> _marker;
};

} // namespace quietus
