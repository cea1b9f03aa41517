/*
 * Runs the player up to one victim, whose actions are blocked meanwhile, and plays a finishing
 * attack. Update steers until the victim is in reach, then starts the Finish routine and does
 * nothing more. Finish waits for OnAttacked before it strikes. A run-up that stops gaining ground
 * is given up, and the spot is left in the context.
 */
#include "player/states/PlayerSlowmoKillingState.h"

#include "characters/registry/EnemiesController.h"
#include "flow/config/Configs.h"
#include "platform/time/Time.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerContainer.h"
#include "player/PlayerMovement.h"
#include "player/camera/SlowmoKillingSequencer.h"

#include <limits>

namespace quietus {
namespace {

constexpr float kRunUpSpeed = 5.f; // units a second
constexpr float kFinisherReach = 0.8f;
constexpr float kLeastRunUpProgress = 0.05f;

// Seconds.
constexpr float kSlowmoDelay = 0.2f;
constexpr float kRunUpPatience = 2.f;
constexpr float kFinisherRecovery = 0.2f;

} // namespace

void PlayerSlowmoKillingState::Enter(Ref<AbstractCharacter> victim) {
    _enemyToDamage = std::move(victim);
    _isKilled = false;
    _isAttackRaised = false;
    // With the largest float as the best so far, the first distance measured counts as progress.
    _closestDistance = std::numeric_limits<float>::max();
    _timeWithoutProgress = 0.f;

    _enemyToDamage->SetActionsBlock(true);
    if (_parts.configs->LastEnemySlowmoKillingSettings.IsSlowmoLastEnemyKilling &&
        _parts.enemies->IsLastEnemy(*_enemyToDamage, _parts.configs->PlayerSettings.PlayerDefaultDamage)) {
        _parts.sequencer->StartSlowmo(kSlowmoDelay);
    }
    // A swing that was still under way must not pass for the finisher's blow.
    _parts.animator.SetAttacking(false);
    _parts.animator.SetMove(true);
    _parts.animator.SetMovementMagnitude(1.f);
    // _isKilled is false until the run-up is over, so a hit event that arrives earlier leaves the
    // flag down.
    _parts.player.OnAttacked.Connect(this, [this] { _isAttackRaised = _isKilled; });
}

void PlayerSlowmoKillingState::Update() {
    if (_isKilled) {
        return;
    }
    if (!_enemyToDamage) {
        ReturnToMovement();
        return;
    }
    const Vec3 delta = _enemyToDamage->Position() - _parts.player.Position();
    _parts.movement.RotateToDirection(delta);
    if (Length(delta) <= kFinisherReach) {
        _isKilled = true;
        _finish = _parts.player.StartRoutine(Finish());
    } else if (IsRunUpStuck(Length(delta))) {
        _machine.Context().RunUpFailedAt = _parts.player.Position();
        ReturnToMovement();
    } else {
        _parts.movement.SetDestination(_enemyToDamage->Position(), kRunUpSpeed);
    }
}

bool PlayerSlowmoKillingState::IsRunUpStuck(float distance) {
    // The best distance moves only on a gain of more than 0.05: from 3.0, a distance of 2.97 does
    // not reset the timer but 2.94 does. Slow gains still add up, as they are measured from the
    // same best.
    if (distance < _closestDistance - kLeastRunUpProgress) {
        _closestDistance = distance;
        _timeWithoutProgress = 0.f;
    }
    _timeWithoutProgress += Time::DeltaTime();
    return _timeWithoutProgress >= kRunUpPatience;
}

Routine PlayerSlowmoKillingState::Finish() {
    _parts.animator.SetMove(false);
    _parts.animator.TriggerFinishingAttack();
    AWAIT(Until{[this] { return _isAttackRaised; }});
    // The victim may have gone while the clip was playing; the recovery and the return to movement
    // follow all the same.
    if (_enemyToDamage) {
        Strike(*_enemyToDamage);
    }
    AWAIT(Seconds{kFinisherRecovery});
    ReturnToMovement();
}

// However the state ends, a victim who is still standing is let go and time runs normally again.
void PlayerSlowmoKillingState::Exit() {
    _parts.player.OnAttacked.Disconnect(this);
    // Without this the routine could still strike, or force a return to movement, after another
    // state has taken over.
    _finish.Stop();
    if (_enemyToDamage && !_enemyToDamage->IsKilled()) {
        _enemyToDamage->SetActionsBlock(false);
        _enemyToDamage->ReturnToWork();
        _parts.sequencer->ResumeGame();
    }
}

} // namespace quietus
