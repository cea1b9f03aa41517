#include "characters/enemies/states/EnemyState.h"

namespace quietus {

namespace {

constexpr float kViewFollowsHeadSpeed = 5.f; // per second

} // namespace

EnemyState::EnemyState(HostileCharacter& enemy)
    : _enemy(enemy), _mover(enemy.Mover()), _animator(enemy.Animations()), _views(enemy.Views()), _data(enemy.Data()) {}

void EnemyState::StartLookingAround() {
    _animator.SetPose(EnemyPose::Lookout);
    _views.AttackViewToHeadForward(kViewFollowsHeadSpeed);
}

void EnemyState::StartRunning() {
    _animator.SetPose(EnemyPose::Run);
    _views.AttackViewToBodyForward();
}

void EnemyState::GiveUp() {
    _animator.SetPose(EnemyPose::Stand);
    _views.SetAggro(false);
    _views.AttackViewToBodyForward();
    _enemy.ReturnToWork();
}

} // namespace quietus
