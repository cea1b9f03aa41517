/*
 * Holds an enemy in its push animation for a quarter of a second, then returns it to work; Exit
 * ends the animation even if the state is left sooner.
 */
#include "characters/enemies/states/DefaultEnemyPushState.h"

#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kPushTime = 0.25f; // seconds

} // namespace

void DefaultEnemyPushState::Enter() {
    _currentTime = 0.f;
    _enemy.SetAlarmed(true);
    _animator.SetPose(EnemyPose::Stand);
    _animator.Push(true);
}

void DefaultEnemyPushState::Update() {
    _currentTime += Time::DeltaTime();
    if (_currentTime >= kPushTime) {
        _enemy.ReturnToWork();
    }
}

void DefaultEnemyPushState::Exit() {
    _animator.Push(false);
}

} // namespace quietus
