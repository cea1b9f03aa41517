/*
 * Gives every boss its shared states and carries out the run between path points, from choosing
 * the target to going back to work.
 */
#include "characters/bosses/BossStateMachine.h"

#include "characters/bosses/BossManeuvers.h"
#include "level/props/CustomPath.h"

namespace quietus {

BossStateMachine::BossStateMachine(HostileCharacter& boss) {
    AddState<BossRunnerBlockedState>(boss);
    AddState<BossRunnerMoveToAnotherPointState>(boss);
    AddState<BossRunnerDeathState>(boss);
}

void BossRunnerMoveToAnotherPointState::Enter() {
    const CustomPath& path = *_enemy.Path();
    // On a path of three points the runs go to points 1, 2 and then 2 again.
    _runsAmount = std::min(_runsAmount + 1, path.GetPointsAmount() - 1);
    _targetPoint = path.GetPointPos(_runsAmount);
    _targetForward = path.GetPointForward(_runsAmount);
    _views.SetActiveViews(false);
}

void BossRunnerMoveToAnotherPointState::Update() {
    RestoreViewAngle(_enemy);
    // The turn starts only after RunTo reports arrival, since the second call is skipped until
    // then.
    if (RunTo(_targetPoint) && TurnSquarelyTo(_enemy, _targetForward)) {
        _enemy.ReturnToWork();
    }
}

void BossRunnerMoveToAnotherPointState::Exit() {
    _views.SetActiveViews(true);
}

} // namespace quietus
