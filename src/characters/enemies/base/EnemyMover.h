#pragma once

#include "platform/navigation/NavMeshPath.h"
#include "platform/object/Ref.h"

namespace quietus {

class AbstractCharacter;
class Configs;
class NavMeshAgent;

// Walks and turns an enemy on the navigation mesh, one frame's worth at a time, slowed by the slow-motion helper.
// Speeds are units a second; turning speeds are the share of the remaining turn made in a second.
class EnemyMover {
public:
    EnemyMover(NavMeshAgent& agent, AbstractCharacter& enemy, const Configs& configs);

    // Plans the way that `Move` follows.
    void CalculatePath(const Vec3& point);
    // Steps toward the planned way's next corner, turning to face it, and stops at the way's end.
    void Move(const Vec3& targetPoint, float speed);
    // Whether the planned way ends less than `reach` away, be the target reached or out of reach.
    bool IsAtEndOfPath(const Vec3& targetPoint, float reach) const;
    void MoveToDirection(const Vec3& direction, float speed);
    void MoveAgent(const Vec3& direction, float speed) { MoveToDirection(direction, speed); }
    void SetExactPoint(const Vec3& point);

    // A zero direction turns nothing.
    void RotateLerp(const Vec3& direction, float rotationSpeed);
    void RotateSlerp(const Vec3& direction, float rotationSpeed);

    // Leaves the planned way alone.
    bool IsHaveFullPathToPoint(const Vec3& point) const;
    Vec3 GetNearestNavMeshPoint(const Vec3& point) const;
    Vec3 GetPos() const;
    Vec3 GetForward() const;
    // These two ignore height.
    Vec3 DirectionTo(const Vec3& point) const { return Normalized(Flat(point - GetPos())); }
    float DistanceTo(const Vec3& point) const { return HorizontalDistance(GetPos(), point); }

private:
    // How far a frame at that speed goes.
    float StepLength(float speed) const;
    float TurnShare(float rotationSpeed) const;

    AbstractCharacter& _enemy;
    Ref<NavMeshAgent> _agent;
    Ref<const Configs> _configs;
    NavMeshPath _currentPath;
};

} // namespace quietus
