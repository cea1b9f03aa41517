/*
 * Plays a survived hit as one routine: slide away, recover, turn back, then hand over to Respond.
 * The enemy cannot be attacked from entry until the slide ends. Exit makes it attackable again,
 * stops the routine and removes the dust, so a knock-back that is cut short leaves nothing of
 * itself behind.
 */
#include "characters/enemies/states/KnockBackState.h"

#include "flow/config/PrefabsContainer.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kSlideTime = 0.4f; // seconds
constexpr float kSlideSpeed = 5.f;
constexpr float kSlideTurnSpeed = 10.f;
constexpr float kRecoveryTime = 1.f;   // seconds
constexpr float kTurnBackJitter = 1.f; // degrees; an exact half turn has no side to go by
constexpr float kTurnBackSpeed = 2.f;
constexpr float kFacingAttackerDot = 0.99f;

} // namespace

void KnockBackState::Enter(Vec3 attackerPosition) {
    // Points away from the attacker; the routine negates it once more to find the way to turn
    // back.
    const Vec3 impulseDirection = -_mover.DirectionTo(attackerPosition);
    _enemy.SetAttackable(false);
    _animator.SetPose(EnemyPose::Stand);
    _animator.Impact();
    _enemy.TriggerAttentionMark(AttentionMarkType::Question);
    _groundDustParticle =
        _enemy.Prefabs().PushGloudDustTrailFX.Instantiate(_mover.GetPos(), LookRotation(impulseDirection));
    _routine = _enemy.StartRoutine(LookupRoutine(impulseDirection));
}

void KnockBackState::Exit() {
    _routine.Stop();
    _enemy.SetAttackable(true);
    if (_groundDustParticle) {
        _groundDustParticle->Destroy();
    }
}

Routine KnockBackState::LookupRoutine(Vec3 impulseDirection) {
    AWAIT(Slide(impulseDirection));
    _enemy.SetAttackable(true);
    _enemy.SetActionsBlock(false); // the strike may have frozen it
    AWAIT(Seconds{kRecoveryTime});
    AWAIT(TurnToFace(AngleAxis(Random::Range(-kTurnBackJitter, kTurnBackJitter), kUp) * -impulseDirection));
    AWAIT(Respond());
}

Routine KnockBackState::Slide(Vec3 direction) {
    for (float timeLeft = kSlideTime; timeLeft >= 0.f; timeLeft -= Time::DeltaTime()) {
        _mover.MoveToDirection(direction, kSlideSpeed);
        // The enemy turns to face along the slide, with its back to the attacker, which is why the
        // later turn is close to a half circle.
        _mover.RotateSlerp(direction, kSlideTurnSpeed);
        if (_groundDustParticle) {
            _groundDustParticle->SetPosition(_mover.GetPos());
        }
        AWAIT(NextFrame{});
    }
}

Routine KnockBackState::TurnToFace(Vec3 direction) {
    // A zero direction gives a dot of 0 at every facing, so without the first test the loop would
    // never end.
    while (!IsZero(direction) && glm::dot(_mover.GetForward(), direction) <= kFacingAttackerDot) {
        _mover.RotateSlerp(direction, kTurnBackSpeed);
        AWAIT(NextFrame{});
    }
}

} // namespace quietus
