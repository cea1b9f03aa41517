/*
 * Plays one sweeping burst, or a knock-back that leads straight into one. Update sends him back to
 * work once the burst reports its end, while LateUpdate eases in the spine's weight before it aims
 * and fires.
 */
#include "characters/enemies/gunguys/CrazyGunguyStates.h"

#include "characters/enemies/gunguys/CrazyGunguy.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kWideSweepStart = 80.f; // degrees
constexpr float kTwistInSpeed = 3.f;    // per second

} // namespace

CrazyGunguyShootingState::CrazyGunguyShootingState(Gunguy& gunguy, float burstTime)
    : EnemyState(gunguy), _burst(gunguy, burstTime, kWideSweepStart) {}

void CrazyGunguyShootingState::Enter() {
    _burst.Rewind();
    _weightOfIK = 0.f;
    _animator.SetPose(EnemyPose::Shoot);
}

void CrazyGunguyShootingState::Update() {
    if (_burst.Advance()) {
        _enemy.ReturnToWork();
    }
}

void CrazyGunguyShootingState::LateUpdate() {
    // From 0 the weight reaches 1 in a third of a second and stays there.
    _weightOfIK = Clamp01(_weightOfIK + kTwistInSpeed * Time::DeltaTime());
    _burst.AimAndFire(_weightOfIK);
}

CrazyGunguyImpulseState::CrazyGunguyImpulseState(CrazyGunguy& gunguy) : KnockBackState(gunguy), _gunguy(gunguy) {}

Routine CrazyGunguyImpulseState::Respond() {
    _gunguy.StartAttackState();
    // Nothing is awaited here, and this statement is what makes the function a coroutine.
    co_return;
}

} // namespace quietus
