#pragma once

#include "player/states/PlayerState.h"

namespace quietus {

// Ordinary play. The stick moves the player, who attacks unasked: pointing roughly at an enemy in reach pulls the
// player toward it and raises the weapon, and the blow lands on the clip's hit frame.
class PlayerMovementState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void Enter() override;
    void Update() override;
    void Exit() override;

    // Applies the speed-up ability, if it is owned.
    void Speedup();
    void SetPossibleLeanCamera(bool value) { _isCanLeanCamera = value; }
    // False from a blow until shortly after the attack has ended.
    bool IsCanInvisible() const { return _isCanInvisible; }

private:
    bool TryFlip();
    void SteerTowardTarget();
    void HoldStickPeak();
    void CheckNearestEnemiesToAttack();
    bool IsFinisherDue(const AbstractCharacter& target);
    void RaiseWeapon(AbstractCharacter& target);
    void AttackNearestEnemy();
    void RecoverInvisibility();

    bool HasTarget() const;
    Vec3 DirectionToTarget() const;

    Ref<AbstractCharacter> _currentNearestEnemy;
    Vec2 _movementDirection;       // the stick, after the pull
    Vec2 _lerpedMovementDirection; // the stick as it was before the pull began
    float _movementMagnitude = 0.f;
    float _speedupValue = 1.f;
    float _currentMagneticToEnemyPower = 0.f;

    // The stick's recent peak, which is what a flick is judged by.
    Vec2 _oldMovementDirection;
    float _oldMovementMagnitude = 0.f;

    // Seconds.
    float _timeBetweenPresses = 0.f;
    float _magneticDelayTimer = 0.f;
    float _delayForInvisibleAfterAttack = 0.f;
    float _attackAnimationTimer = 0.f;

    bool _isMoving = false;
    bool _isCanLeanCamera = false;
    bool _isCanInvisible = true;
    bool _isDamageProduced = false; // a blow has landed, and its follow-through still plays
};

} // namespace quietus
