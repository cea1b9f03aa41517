/*
 * Turns a speed in units a second into one frame's displacement or rotation of an enemy.
 * `CalculatePath` fills `_currentPath`, which `Move` and `IsAtEndOfPath` then read; while it has
 * no corners, both go by the mesh point nearest to the target instead. Steps are scaled in
 * `StepLength` and turns in `TurnShare`, where frame time and slow motion come in.
 */
#include "characters/enemies/base/EnemyMover.h"

#include "characters/base/AbstractCharacter.h"
#include "flow/config/Configs.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kWalkingTurnSpeed = 10.f;

} // namespace

EnemyMover::EnemyMover(NavMeshAgent& agent, AbstractCharacter& enemy, const Configs& configs)
    : _enemy(enemy), _agent(agent), _configs(configs) {
    _agent->SetEnabled(true);
}

void EnemyMover::CalculatePath(const Vec3& point) {
    _agent->CalculatePath(point, _currentPath);
}

// A step never goes past the end of the way, so that one of a slow frame cannot carry the enemy across the point that
// it heads for, and back again the next frame.
void EnemyMover::Move(const Vec3& targetPoint, float speed) {
    const std::vector<Vec3>& corners = _currentPath.corners;
    // Corner 0 is the start of the way, so the enemy heads for corner 1. The index never advances
    // here, so callers have to plan again as corners are reached.
    const Vec3 next = corners.size() > 1 ? corners[1] : GetNearestNavMeshPoint(targetPoint);
    float remaining = DistanceTo(next);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        remaining += HorizontalDistance(corners[i - 1], corners[i]);
    }
    const Vec3 direction = DirectionTo(next);
    // With 0.3 left to the next corner and 2 beyond it, `remaining` is 2.3 and a step of 0.5 is
    // taken whole; with 0.05 left in all, the step is cut to 0.05.
    _agent->Move(direction * std::min(StepLength(speed), remaining));
    RotateLerp(direction, kWalkingTurnSpeed);
}

bool EnemyMover::IsAtEndOfPath(const Vec3& targetPoint, float reach) const {
    const std::vector<Vec3>& corners = _currentPath.corners;
    return DistanceTo(corners.empty() ? GetNearestNavMeshPoint(targetPoint) : corners.back()) < reach;
}

void EnemyMover::MoveToDirection(const Vec3& direction, float speed) {
    _agent->Move(direction * StepLength(speed));
}

float EnemyMover::StepLength(float speed) const {
    return speed * Time::DeltaTime() * _enemy.GetSlowmoMultiplier();
}

void EnemyMover::SetExactPoint(const Vec3& point) {
    // `_currentPath` still describes the way from the old place, so plan again before the next
    // `Move`.
    _agent->Warp(point);
}

void EnemyMover::RotateLerp(const Vec3& direction, float rotationSpeed) {
    if (!IsZero(direction)) {
        Node& body = _enemy.GetNode();
        body.SetRotation(Lerp(body.Rotation(), LookRotation(direction), TurnShare(rotationSpeed)));
    }
}

void EnemyMover::RotateSlerp(const Vec3& direction, float rotationSpeed) {
    if (!IsZero(direction)) {
        Node& body = _enemy.GetNode();
        body.SetRotation(Slerp(body.Rotation(), LookRotation(direction), TurnShare(rotationSpeed)));
    }
}

// The slow-motion helper slows turning even more than walking.
float EnemyMover::TurnShare(float rotationSpeed) const {
    const float slowmo = _enemy.GetSlowmoMultiplier();
    // At a multiplier of 0.5 and a divisor of 2 the factor is 0.25, so a speed of 10 over 0.02
    // seconds makes 0.05 of the remaining turn, against 0.2 at normal speed.
    const float factor = slowmo == 1.f ? 1.f : slowmo / _configs->SlowmoHelperSettings.RotationSpeedDecreaseMultiplier;
    return factor * rotationSpeed * Time::DeltaTime();
}

bool EnemyMover::IsHaveFullPathToPoint(const Vec3& point) const {
    return Navigation::CalculatePath(GetPos(), point).IsComplete();
}

Vec3 EnemyMover::GetNearestNavMeshPoint(const Vec3& point) const {
    return Navigation::NearestPoint(point).value_or(point);
}

Vec3 EnemyMover::GetPos() const {
    return _enemy.Position();
}

Vec3 EnemyMover::GetForward() const {
    return _enemy.Forward();
}

} // namespace quietus
