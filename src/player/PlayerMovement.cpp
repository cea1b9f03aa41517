/*
 * Turns directions, speeds and goals into steps for the navigation agent. Walking, dragging,
 * flipping, path following and knock-backs all pass through SlideMovement, which scales by the
 * frame's time, and end in MoveToDirection. Only a knock-back lasts beyond its call: StartPushFrom
 * stores it, and Update carries it on each frame.
 */
#include "player/PlayerMovement.h"

#include "flow/config/Configs.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"

namespace quietus {
namespace {

constexpr float kRunningDeflection = 0.5f;
static_assert(Input::kGentleKeyDeflection < kRunningDeflection, "Shift with the keys must walk on quiet steps");
constexpr float kPlayerTurnRate = 10.f; // per second
constexpr float kKnockBackSpeed = 15.f; // units a second

} // namespace

PlayerMovement::PlayerMovement(const Configs& configs, NavMeshAgent& agent, PlayerContainer& player)
    : _player(player), _configs(configs), _agent(agent) {}

void PlayerMovement::StartCall() {
    _agent->SetEnabled(true);
}

void PlayerMovement::Update() {
    // Each step is a whole frame long, even when less time is left. A push of 0.1 seconds in
    // frames of 0.04 takes three steps of 0.6 units.
    if (_currentPushTimer >= 0.f) {
        _currentPushTimer -= Time::DeltaTime();
        SlideMovement(_pushDirection, kKnockBackSpeed);
    }
}

void PlayerMovement::Move(const Vec3& direction, float magnitude) {
    const PlayerConfigs& settings = _configs->PlayerSettings;
    // The magnitude picks the gait and doesn't scale the speed. The footstep sounds read this flag
    // too.
    _isRunning = magnitude >= kRunningDeflection;
    const float gait =
        _isRunning ? settings.PlayerMovementSpeedRunMultiplier : settings.PlayerMovementSpeedWalkMultiplier;
    SlideMovement(direction, gait * _player.GetMovementSpeed());
}

void PlayerMovement::DragMove(const Vec3& direction) {
    SlideMovement(direction, _player.GetDragPower());
}

void PlayerMovement::FlipMove(const Vec3& direction) {
    SlideMovement(direction, _configs->PlayerFlipSettings.FlipForwardMovementSpeed);
}

// The direction's length counts as well, so callers pass a unit vector to get exactly this speed.
void PlayerMovement::SlideMovement(const Vec3& direction, float speed) {
    MoveToDirection(direction * speed * Time::DeltaTime());
}

void PlayerMovement::MoveToDirection(const Vec3& offset) {
    _agent->Move(offset);
}

void PlayerMovement::SetDestination(const Vec3& destination, float speed) {
    // The path is worked out anew on each call, so a moving goal is followed.
    _agent->CalculatePath(destination, _currentPath);
    const bool turnsACorner = _currentPath.corners.size() >= 3;
    const Vec3 toGoal = (turnsACorner ? _currentPath.corners[2] : destination) - _player.Position();
    SlideMovement(Normalized(turnsACorner ? Flat(toGoal) : toGoal), speed);
    RotateToDirection(toGoal);
}

void PlayerMovement::RotateToDirection(const Vec3& direction) {
    // A zero vector has no direction to look in.
    if (!IsZero(direction)) {
        Node& node = _player.GetNode();
        node.SetRotation(Lerp(node.Rotation(), LookRotation(direction), kPlayerTurnRate * Time::DeltaTime()));
    }
}

void PlayerMovement::StartPushFrom(const Vec3& point, float duration) {
    _pushDirection = Normalized(_player.Position() - point);
    _currentPushTimer = duration;
}

} // namespace quietus
