#pragma once

#include "platform/math/Math.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/object/Ref.h"

namespace quietus {

class Configs;
class NavMeshAgent;
class PlayerContainer;

// Moves the player over the navigation mesh, one frame's step for each call.
class PlayerMovement {
public:
    PlayerMovement(const Configs& configs, NavMeshAgent& agent, PlayerContainer& player);

    // Enables the agent; until then nothing moves.
    void StartCall();
    // Carries a knock-back on.
    void Update();

    // Runs or walks, by how far the stick is pushed.
    void Move(const Vec3& direction, float magnitude);
    void DragMove(const Vec3& direction);
    void FlipMove(const Vec3& direction);
    void SlideMovement(const Vec3& direction, float speed);
    void MoveToDirection(const Vec3& offset);
    // Heads for a point, round whatever is in the way.
    void SetDestination(const Vec3& destination, float speed);
    void RotateToDirection(const Vec3& direction);
    void StartPushFrom(const Vec3& point, float duration);

    bool IsRunning() const { return _isRunning; }

private:
    PlayerContainer& _player;
    Ref<const Configs> _configs;
    Ref<NavMeshAgent> _agent;
    NavMeshPath _currentPath;
    Vec3 _pushDirection;
    float _currentPushTimer = -1.f; // seconds left; below 0 there is no knock-back
    bool _isRunning = false;
};

} // namespace quietus
