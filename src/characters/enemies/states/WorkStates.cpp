/*
 * Carries out the work of an undisturbed enemy: holding a post, turning between look points or
 * walking a path. The two post states first bring the enemy back to its post and do their turning
 * only once it is there. The patrol has no post and is led by its point index. Idle and patrol
 * also restart a spine fade on entry, which lets an aiming pose melt away.
 */
#include "characters/enemies/states/WorkStates.h"

#include "flow/config/EnemyData.h"
#include "level/props/CustomPath.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kSpineAimLean = 12.f;  // degrees
constexpr float kSpineAimTwist = 80.f; // degrees
constexpr float kSpineFadeSpeed = 2.f; // per second

constexpr float kOnPostDistance = 0.08f;
constexpr float kPostTurnSpeed = 8.f;
constexpr float kFacingLookPointAngle = 1.f; // degrees

constexpr float kPatrolPointReach = 0.2f;
constexpr float kFacingPatrolPointAngle = 2.f; // degrees

} // namespace

// The aim is worked out once. Reversed shooting flips only the twist, from 80 to -80 degrees, and
// leaves both leans at 12.
SpineAimFade::SpineAimFade(Ref<Node> spineToRotate, const EnemyData& data)
    : _spineToRotate(std::move(spineToRotate)),
      _aim(Euler(kSpineAimLean, data.ReverseShooting ? -kSpineAimTwist : kSpineAimTwist, kSpineAimLean)) {}

void SpineAimFade::Apply() {
    // The weight falls by 2 per second and the fade ends once it is below zero, so from a weight
    // of 1 it takes about half a second.
    if (_spineToRotate && _weightOfIK >= 0.f) {
        _spineToRotate->SetLocalRotation(Slerp(_spineToRotate->LocalRotation(), _aim, _weightOfIK));
        _weightOfIK -= kSpineFadeSpeed * Time::DeltaTime();
    }
}

// A post too close to a wall could never be reached again, so it is taken from the mesh.
EnemyPostState::EnemyPostState(HostileCharacter& enemy)
    : EnemyState(enemy), _startPoint(Flat(_mover.GetNearestNavMeshPoint(_mover.GetPos()))) {}

bool EnemyPostState::ReturnToPost() {
    const float distance = _mover.DistanceTo(_startPoint);
    const bool isOnPost = distance <= kOnPostDistance;
    _animator.SetWalking(!isOnPost);
    if (!isOnPost) {
        _mover.CalculatePath(_startPoint);
        _mover.Move(_startPoint, _data.PatrolSpeed);
        _mover.RotateLerp(_mover.DirectionTo(_startPoint), kPostTurnSpeed);
    } else if (!Approximately(distance, 0.f)) {
        // Within 0.08 the enemy counts as being on its post, and this closes the small gap that is
        // left. Once the distance is about zero, the step is skipped.
        _mover.SetExactPoint(_startPoint);
    }
    return isOnPost;
}

DefaultEnemyIdleState::DefaultEnemyIdleState(HostileCharacter& enemy, Ref<Node> spineToRotate)
    : EnemyPostState(enemy), _spine(std::move(spineToRotate), _data), _startLookRotation(Flat(_mover.GetForward())) {}

void DefaultEnemyIdleState::Enter() {
    _animator.SetPose(EnemyPose::Stand);
    _spine.Restart();
}

void DefaultEnemyIdleState::Update() {
    if (ReturnToPost()) {
        _mover.RotateLerp(_startLookRotation, kPostTurnSpeed);
    }
}

void DefaultEnemyIdleRotationState::Enter() {
    _pathPointIndex = 0;
    _lookingOnTargetTimer = _data.WaitingOnLookPoint;
    _animator.SetPose(EnemyPose::Stand);
}

void DefaultEnemyIdleRotationState::Update() {
    const Ref<CustomPath> path = _enemy.Path();
    if (!ReturnToPost() || !path || path->GetPointsAmount() == 0) {
        return;
    }
    const Vec3 direction = _mover.DirectionTo(path->GetPointPos(_pathPointIndex));
    // The wait below runs only while the enemy faces the point to within 1 degree. If it is turned
    // away, the timer pauses and does not start over.
    if (Angle(direction, _mover.GetForward()) >= kFacingLookPointAngle) {
        _mover.RotateSlerp(direction, _data.IdleRotationSpeed);
        return;
    }
    _lookingOnTargetTimer -= Time::DeltaTime();
    if (_lookingOnTargetTimer <= 0.f) {
        _lookingOnTargetTimer = _data.WaitingOnLookPoint;
        // Wraps round: with three points the index goes 0, 1, 2, 0.
        _pathPointIndex = (_pathPointIndex + 1) % path->GetPointsAmount();
    }
}

DefaultEnemyMovementByPathState::DefaultEnemyMovementByPathState(HostileCharacter& enemy, Ref<Node> spineToRotate)
    : EnemyState(enemy), _spine(std::move(spineToRotate), _data) {}

// The point index is left alone here, unlike in the look-point state, so an interrupted patrol
// goes on to the point it was heading for.
void DefaultEnemyMovementByPathState::Enter() {
    _animator.SetPose(EnemyPose::Stand);
    _spine.Restart();
}

void DefaultEnemyMovementByPathState::Update() {
    const Ref<CustomPath> path = _enemy.Path();
    if (!path || path->GetPointsAmount() == 0) {
        return;
    }
    // Reads the index at each call, so after Advance it gives the new point.
    const auto heading = [&] { return Flat(path->GetPointPos(_pathPointIndex.Value())); };
    if (_mover.DistanceTo(heading()) <= kPatrolPointReach) {
        _pathPointIndex.Advance(path->GetPointsAmount());
    }
    const Vec3 point = heading();
    if (_mover.DistanceTo(point) <= kPatrolPointReach) {
        _animator.SetWalking(false); // a path of one point
        return;
    }
    const Vec3 direction = _mover.DirectionTo(point);
    // Turning and walking exclude each other: at 2 degrees or more off the point the enemy stands
    // and turns, and below that it walks.
    const bool isFacingPoint = Angle(Flat(_mover.GetForward()), direction) < kFacingPatrolPointAngle;
    _animator.SetWalking(isFacingPoint);
    if (isFacingPoint) {
        _mover.CalculatePath(point);
        _mover.Move(point, _data.PatrolSpeed);
    } else {
        _mover.RotateSlerp(direction, _data.OnAnglesRotationSpeed);
    }
}

} // namespace quietus
