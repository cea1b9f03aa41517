/*
 * Gives the concrete states their shared steps, in which the owner's animator, cones and mover are
 * set together so that pose and view agree.
 */
#include "characters/enemies/states/EnemyState.h"

#include "flow/config/EnemyData.h"

namespace quietus {

namespace {

constexpr float kViewFollowsHeadSpeed = 5.f; // per second
constexpr float kRunArrivesWithin = 0.2f;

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

// To be called every frame: it renews the path, tests for arrival and moves one step. On the frame
// of arrival it stands and does not move.
bool EnemyState::RunTo(const Vec3& point) {
    _mover.CalculatePath(point);
    const bool hasArrived = _mover.IsAtEndOfPath(point, kRunArrivesWithin);
    _animator.SetPose(hasArrived ? EnemyPose::Stand : EnemyPose::Run);
    if (!hasArrived) {
        _mover.Move(point, _data.ChaseSpeed);
    }
    return hasArrived;
}

void EnemyState::GiveUp() {
    _animator.SetPose(EnemyPose::Stand);
    _views.SetAggro(false);
    _views.AttackViewToBodyForward();
    // Comes last because it leaves this state; calming the cones afterwards could undo what the
    // next state has set.
    _enemy.ReturnToWork();
}

} // namespace quietus
