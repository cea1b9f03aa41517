/*
 * Turns a watching boss to its starting direction and then keeps its cone or its body moving. The
 * looking-back states count their entries to know which path point they stand at, so each Enter
 * must run exactly once per return.
 */
#include "characters/bosses/BossWatchStates.h"

#include "characters/bosses/BossManeuvers.h"
#include "flow/config/EnemyData.h"
#include "level/props/CustomPath.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kLookBackTurnSpeed = 2.f;
constexpr float kLookingBackDot = 0.99f;

} // namespace

void BossRunnerIdleWidingViewState::Enter() {
    BossWatchState::Enter();
    _timer = 0.f;
}

void BossRunnerIdleWidingViewState::Update() {
    if (TurnSquarelyTo(_enemy, -kForward)) {
        // The cosine starts at 1, so the cone opens at FOVAngle, shrinks to MinFOVAngle at a phase
        // of pi and widens again.
        _views.SetAngle(Lerp(_data.MinFOVAngle, _data.FOVAngle, (std::cos(_timer) + 1.f) / 2.f));
        _timer += _data.ChangeViewRangeSpeed * Time::DeltaTime();
    }
}

void BossLookingBackState::Enter() {
    BossWatchState::Enter();
    // The count starts at -1, so the first watch is at point 0, which has no point before it.
    _runsAmount = std::min(_runsAmount + 1, _enemy.Path()->GetPointsAmount() - 1);
}

bool BossLookingBackState::TurnBack() {
    if (_runsAmount == 0) {
        return true;
    }
    const CustomPath& path = *_enemy.Path();
    const Vec3 back = Normalized(Flat(path.GetPointPos(_runsAmount - 1) - path.GetPointPos(_runsAmount)));
    if (IsZero(back) || glm::dot(_mover.GetForward(), back) > kLookingBackDot) {
        return true;
    }
    _mover.RotateSlerp(back, kLookBackTurnSpeed);
    return false;
}

void BossRunnerIdleRotationState::Enter() {
    BossLookingBackState::Enter();
    _isCentered = false;
}

void BossRunnerIdleRotationState::Update() {
    // Once centred, TurnBack is not called again; otherwise it would pull against the spin.
    _isCentered = _isCentered || TurnBack();
    if (_isCentered) {
        Node& body = _enemy.GetNode();
        body.SetRotation(body.Rotation() * AngleAxis(_data.OnAnglesRotationSpeed * Time::DeltaTime(), kUp));
    }
}

} // namespace quietus
