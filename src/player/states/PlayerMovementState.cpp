/*
 * Runs the player by the stick and attacks enemies that come near. Update first tests for a flip,
 * then reads the stick, looks for a target and raises the weapon or enters the finisher, and last
 * moves and turns the player. The blow itself waits for the player's attack signal, which this
 * state hears only between Enter and Exit. Timers shared by the two paths hold the attack pose and
 * delay the return of invisibility.
 */
#include "player/states/PlayerMovementState.h"

#include "characters/noise/INoiseListener.h"
#include "characters/registry/EnemiesController.h"
#include "flow/config/Configs.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerContainer.h"
#include "player/PlayerMovement.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/camera/CameraController.h"
#include "player/states/PlayerFlipState.h"
#include "player/states/PlayerSlowmoKillingState.h"

namespace quietus {
namespace {

// Seconds.
constexpr float kMagneticDelayAfterAttack = 0.5f;
constexpr float kVisibleAfterAttack = 0.5f;
constexpr float kAttackPoseHold = 0.3f;

// Per second.
constexpr float kMagneticRecoveryRate = 0.5f;
constexpr float kStickPeakDecayRate = 2.f;

constexpr float kClearStickDeflection = 0.4f;
constexpr float kAttackingPower = 0.5f;
constexpr float kStrikingLayerWeight = 0.95f;
constexpr float kFreezingDistance = 0.5f;
constexpr float kRunUpRetryDistance = 0.5f;

} // namespace

void PlayerMovementState::Enter() {
    _isMoving = false;
    // Only time since entry counts toward a flick, not a press held from before.
    _timeBetweenPresses = 0.f;
    _isCanInvisible = true;
    _parts.animator.SetMove(false);
    Speedup();
    _parts.player.OnAttacked.Connect(this, &PlayerMovementState::AttackNearestEnemy);
}

void PlayerMovementState::Exit() {
    // Update, which sets the lean from the stick, stops running now, so the last lean would
    // otherwise stay as the target.
    _parts.camera->SetVerticalLeanTarget(0.f);
    _parts.player.OnAttacked.Disconnect(this);
}

void PlayerMovementState::Speedup() {
    _speedupValue = SpeedupFactor();
    if (_parts.abilities->HasAbility(AbilityType::Speedup)) {
        _parts.animator.AddMovementAnimationSpeedMultiplier(_speedupValue);
    }
}

void PlayerMovementState::Update() {
    // Comes before the stick is read, as TryFlip needs _isMoving from the frame before.
    if (_parts.configs->PlayerFlipSettings.IsUseFlip && TryFlip()) {
        return;
    }
    _movementDirection = Input::Axes();
    _movementMagnitude = Length(_movementDirection);
    SteerTowardTarget();
    if (_isCanLeanCamera) {
        _parts.camera->SetVerticalLeanTarget(_movementDirection.y);
    }

    _attackAnimationTimer -= Time::DeltaTime();
    // Set by a strike, this keeps the pose from being dropped until 0.3 seconds after the weapon
    // was last raised.
    _isDamageProduced = _isDamageProduced && _attackAnimationTimer > 0.f;
    _isMoving = _movementMagnitude != 0.f;
    _parts.animator.SetMove(_isMoving);
    _parts.animator.SetMovementMagnitude(_movementMagnitude);
    HoldStickPeak();
    CheckNearestEnemiesToAttack();

    _parts.movement.Move(Normalized(OnFloor(_movementDirection)) * _speedupValue, _movementMagnitude);
    _parts.movement.RotateToDirection(OnFloor(_movementDirection));
    RecoverInvisibility();
}

// A flick is the stick pushed far enough and let go soon enough.
bool PlayerMovementState::TryFlip() {
    if (_isMoving) {
        _timeBetweenPresses += Time::DeltaTime();
        return false;
    }
    const PlayerFlipSettings& settings = _parts.configs->PlayerFlipSettings;
    // Spends the press whether or not it passes, so a release is judged once.
    const float held = std::exchange(_timeBetweenPresses, 0.f);
    if (held <= 0.f || held > settings.PressTimeToFlip || _oldMovementMagnitude < settings.MinJoystickOffsetToFlip) {
        return false;
    }
    _machine.Enter<PlayerFlipState>(Normalized(OnFloor(_oldMovementDirection)));
    return true;
}

void PlayerMovementState::SteerTowardTarget() {
    const float deltaTime = Time::DeltaTime();
    _magneticDelayTimer -= deltaTime;
    _currentMagneticToEnemyPower =
        Lerp(_currentMagneticToEnemyPower, _parts.configs->PlayerSettings.MagneticPowerToEnemy,
             kMagneticRecoveryRate * deltaTime);

    // With no living target, or within the delay after a strike, the zero vector makes the dot
    // product 0 and the stick is used as it is.
    const Vec3 toEnemy = HasTarget() && _magneticDelayTimer <= 0.f ? DirectionToTarget() : Vec3();
    if (glm::dot(OnFloor(_movementDirection), toEnemy) > 0.f) {
        _movementDirection = Lerp(_lerpedMovementDirection, Vec2(toEnemy.x, toEnemy.z) * _movementMagnitude,
                                  _currentMagneticToEnemyPower * deltaTime);
    } else {
        _lerpedMovementDirection = _movementDirection;
    }
}

void PlayerMovementState::HoldStickPeak() {
    // A rise is taken at once, a fall only slowly. TryFlip judges a release one frame late, when
    // the stick already reads 0: at 0.02 seconds a frame, a full push of 1 still counts as 0.96.
    const float blend = _movementMagnitude > _oldMovementMagnitude ? 1.f : kStickPeakDecayRate * Time::DeltaTime();
    _oldMovementMagnitude = Lerp(_oldMovementMagnitude, _movementMagnitude, blend);
    // On the way down, deflections under 0.4 barely turn the remembered direction, so the stick's
    // spring back doesn't spoil the aim of a flip.
    _oldMovementDirection =
        Lerp(_oldMovementDirection, _movementDirection, _movementMagnitude >= kClearStickDeflection ? 1.f : blend);
}

void PlayerMovementState::CheckNearestEnemiesToAttack() {
    _currentNearestEnemy = _parts.enemies->CurrentNearestEnemyToPlayerForAttack();
    if (!HasTarget()) {
        if (!_isDamageProduced) {
            _parts.animator.SetAttacking(false);
        }
        return;
    }
    const Vec3 facing =
        _movementDirection == Vec2() ? _parts.player.Forward() : Normalized(OnFloor(_movementDirection));
    // An enemy straight ahead gives 1, one at the side or behind gives 0. The attack goes on only
    // if the curve exceeds 0.5 at that value.
    const float alignment = Clamp01(glm::dot(facing, DirectionToTarget()));
    if (_parts.configs->PlayerSettings.MagneticPowerCurve.Evaluate(alignment) <= kAttackingPower) {
        return;
    }
    if (IsFinisherDue(*_currentNearestEnemy)) {
        _machine.Enter<PlayerSlowmoKillingState>(_currentNearestEnemy);
    } else {
        RaiseWeapon(*_currentNearestEnemy);
    }
}

bool PlayerMovementState::IsFinisherDue(const AbstractCharacter& target) {
    // While a place is recorded here no finisher is due; getting more than 0.5 units away from it
    // clears the record.
    std::optional<Vec3>& failedAt = _machine.Context().RunUpFailedAt;
    if (failedAt && HorizontalDistance(*failedAt, _parts.player.Position()) > kRunUpRetryDistance) {
        failedAt.reset();
    }
    return !failedAt && _parts.configs->LastEnemySlowmoKillingSettings.IsSlowmoLastEnemyKilling &&
           _parts.enemies->IsLastEnemy(target, _parts.configs->PlayerSettings.PlayerDefaultDamage) &&
           target.IsCanBeAttacked();
}

void PlayerMovementState::RaiseWeapon(AbstractCharacter& target) {
    // Renewed on each call, so the 0.5 seconds count from the last frame that raised the weapon,
    // not from the strike.
    _delayForInvisibleAfterAttack = kVisibleAfterAttack;
    if (!target.IsAlarmed() && !target.IsBoss() &&
        HorizontalDistance(target.Position(), _parts.player.Position()) <= kFreezingDistance) {
        target.SetActionsBlock(true);
    }
    _attackAnimationTimer = kAttackPoseHold;
    _parts.animator.SetAttacking(true);
}

void PlayerMovementState::AttackNearestEnemy() {
    // The signal can come before the attack layer is blended in; below a weight of 0.95 the blow
    // is dropped.
    if (!HasTarget() || _parts.animator.GetAttackLayerPower() < kStrikingLayerWeight) {
        return;
    }
    // Clearing the member means that a second signal before the next Update finds no target and
    // can't strike again.
    const Ref<AbstractCharacter> target = std::exchange(_currentNearestEnemy, nullptr);
    _isDamageProduced = true;
    _magneticDelayTimer = kMagneticDelayAfterAttack;
    _currentMagneticToEnemyPower = 0.f;
    Strike(*target);
    if (!target->IsHide() && !target->IsBonus()) {
        _parts.enemies->SpawnBalancableNoise(target->Position(), NoiseProducerType::EnemyDeathByPlayerHit,
                                             {target.As<INoiseListener>()}, /*isIgnoreNoiseAbility=*/false);
    }
    // RecoverInvisibility lifts this once the delay set by RaiseWeapon has run out.
    _isCanInvisible = false;
}

void PlayerMovementState::RecoverInvisibility() {
    if (_delayForInvisibleAfterAttack >= 0.f) {
        _delayForInvisibleAfterAttack -= Time::DeltaTime();
    }
    _isCanInvisible = _isCanInvisible || _delayForInvisibleAfterAttack <= 0.f;
}

bool PlayerMovementState::HasTarget() const {
    return _currentNearestEnemy && !_currentNearestEnemy->IsKilled();
}

// Reads the target unchecked, so callers test HasTarget first.
Vec3 PlayerMovementState::DirectionToTarget() const {
    return Normalized(Flat(_currentNearestEnemy->Position() - _parts.player.Position()));
}

} // namespace quietus
