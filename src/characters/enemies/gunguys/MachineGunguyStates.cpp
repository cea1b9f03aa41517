/*
 * Runs the gunner's cycle of drinking and firing, and his run after a hit. While he drinks, Update
 * fills the bar from its own timer; while he fires, it advances the burst's clock, and LateUpdate
 * then aims and shoots by that clock. The run waits out the reel, goes to the spot, turns to its
 * facing and only then returns him to work.
 */
#include "characters/enemies/gunguys/MachineGunguyStates.h"

#include "characters/enemies/gunguys/Gunguy.h"
#include "level/props/CustomPath.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

// Seconds.
constexpr float kTimeToDrink = 7.f;
constexpr float kMachineBurstTime = 2.f;
constexpr float kTimeToImpact = 1.f;

constexpr float kNarrowSweepStart = 20.f; // degrees
constexpr float kSetUpTurnSpeed = 20.f;   // per second
constexpr float kSetUpDot = 0.99f;

} // namespace

MachineGunguyAttackState::MachineGunguyAttackState(Gunguy& gunguy, Node& bottle)
    : EnemyState(gunguy), _gunguy(gunguy), _bottle(bottle), _burst(gunguy, kMachineBurstTime, kNarrowSweepStart) {}

void MachineGunguyAttackState::Update() {
    // Tested before the timer grows, so the frame that fills the bar still shows it full and the
    // firing starts on the next one.
    if (_isDrinking && _currentDrinkTimer >= kTimeToDrink) {
        StartFiring();
    }
    if (_isDrinking) {
        _currentDrinkTimer += Time::DeltaTime();
        _gunguy.SetReloadBarValue(Clamp01(_currentDrinkTimer / kTimeToDrink));
    } else if (_burst.Advance()) {
        StartDrinking();
    }
}

void MachineGunguyAttackState::LateUpdate() {
    if (!_isDrinking) {
        // Full weight puts the spine exactly at the aim, whatever rotation it had before.
        _burst.AimAndFire(1.f);
    }
}

void MachineGunguyAttackState::Exit() {
    _gunguy.SetReloadBarValue(0.f);
    _burst.ReleaseSpine();
    _bottle->SetActive(false);
}

void MachineGunguyAttackState::StartDrinking() {
    _isDrinking = true;
    _currentDrinkTimer = 0.f;
    _bottle->SetActive(true);
    _animator.SetPose(EnemyPose::Stand);
    _animator.TriggerDrink();
}

void MachineGunguyAttackState::StartFiring() {
    _isDrinking = false;
    _bottle->SetActive(false);
    _animator.SetPose(EnemyPose::Shoot);
}

MachineGunguyMoveToAnotherPointState::MachineGunguyMoveToAnotherPointState(HostileCharacter& gunguy)
    : EnemyState(gunguy),
      _targetPoint(gunguy.Path() ? gunguy.Path()->GetPointPos(0) : gunguy.Position()),
      _targetForward(gunguy.Path() ? gunguy.Path()->GetPointForward(0) : gunguy.Forward()) {}

void MachineGunguyMoveToAnotherPointState::Enter() {
    _impactTimer = 0.f;
    _animator.SetPose(EnemyPose::Stand);
    _animator.Impact();
}

void MachineGunguyMoveToAnotherPointState::Update() {
    _impactTimer += Time::DeltaTime();
    // The order matters: until the reel is over, the short circuit keeps RunTo from moving him or
    // replacing the Stand pose.
    if (_impactTimer < kTimeToImpact || !RunTo(_targetPoint)) {
        return;
    }
    Node& body = _enemy.GetNode();
    body.SetRotation(Slerp(body.Rotation(), LookRotation(_targetForward), kSetUpTurnSpeed * Time::DeltaTime()));
    // For unit vectors, a dot of 0.99 is about 8 degrees.
    if (glm::dot(body.Forward(), _targetForward) > kSetUpDot) {
        _enemy.ReturnToWork();
    }
}

} // namespace quietus
