/*
 * Runs a pursuit frame by frame. Update sets a path, may call for help and refreshes what the
 * enemy sees, then does one of three things: switches to looking around when the way is broken,
 * engages a player in view, or searches at the last seen point. Each sighting renews that point
 * and clears the lookout timer, so a search starts from the latest sighting with its full time.
 */
#include "characters/enemies/states/PursuitState.h"

#include "characters/enemies/states/DefaultEnemyAlarmedLookupState.h"
#include "characters/registry/EnemiesController.h"
#include "core/states/UpdateStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr int kCallForHelpFrames = 5;
constexpr float kLastSeenPointReach = 1.f;
constexpr float kAimTurnSpeed = 10.f;

} // namespace

PursuitState::PursuitState(HostileCharacter& enemy, int pathCheckFrames)
    : EnemyState(enemy), _pathCheckFrames(pathCheckFrames) {}

void PursuitState::Enter() {
    _animator.SetWalking(false);
    _animator.SetRunning(false);
    _views.SetAggro(true);
    _enemy.SetAlarmed(true);
    _enemy.TriggerAttentionMark(AttentionMarkType::Exclamation);
    _lastSeenPlayerPoint = _enemy.Player().Position();
    _lookoutTimer = 0.f;
    _isSkipedTick = false;
}

void PursuitState::Update() {
    // The exchange yields the old flag: false on the first Update after entry, which is skipped,
    // and true from then on.
    if (!std::exchange(_isSkipedTick, true)) {
        return;
    }
    const AbstractCharacter& player = _enemy.Player();
    // Still goes by the previous sight result, since WatchPlayer renews it only further down.
    _mover.CalculatePath(_isSeePlayer ? player.Position() : _lastSeenPlayerPoint);
    CallForHelp(player);
    WatchPlayer(player);

    // Counts global frames, not frames since entry: with 30, the check falls on frames 30, 60, 90,
    // so the first may come at once or 29 frames later. The divisor must not be zero.
    if (Time::FrameCount() % _pathCheckFrames == 0 && !_mover.IsHaveFullPathToPoint(_lastSeenPlayerPoint)) {
        _enemy.StateMachine().Enter<DefaultEnemyAlarmedLookupState>();
    } else if (_isSeePlayer) {
        Engage(Distance(_mover.GetPos(), player.Position()));
    } else {
        MoveToExactPoint();
    }
}

void PursuitState::Exit() {
    _enemy.SetAlarmed(false);
}

void PursuitState::CallForHelp(const AbstractCharacter& player) const {
    if (Time::FrameCount() % kCallForHelpFrames == 0 && !player.IsHide() && IsCallingForHelp()) {
        _enemy.Enemies().RequestAlarmAroundPosToAttackToPlayer(
            player.Position(), _enemy.GetConfigs().AlarmSettings.AlarmAroundPlayerRaduis);
    }
}

void PursuitState::WatchPlayer(const AbstractCharacter& player) {
    _isSeePlayer = _views.IsSeeCharacter(player);
    if (_isSeePlayer) {
        _lookoutTimer = 0.f;
        _lastSeenPlayerPoint = player.Position();
    }
}

void PursuitState::MoveToExactPoint() {
    if (_mover.DistanceTo(_lastSeenPlayerPoint) > kLastSeenPointReach) {
        StartRunning();
        _mover.Move(_lastSeenPlayerPoint, _data.ChaseSpeed);
        return;
    }
    StartLookingAround();
    _lookoutTimer += Time::DeltaTime();
    if (_lookoutTimer >= _enemy.GetConfigs().EnemiesSettings.EnemyLookoutTime) {
        GiveUp();
    }
}

void PursuitState::ChasePlayer() {
    _animator.SetPose(EnemyPose::Run);
    // When called from Engage, this point is the player's current position, because WatchPlayer
    // has just stored it.
    _mover.Move(_lastSeenPlayerPoint, _data.ChaseSpeed);
}

void PursuitState::AimAtPlayer() {
    _animator.SetPose(EnemyPose::Shoot);
    _mover.RotateLerp(_mover.DirectionTo(_lastSeenPlayerPoint), kAimTurnSpeed);
}

} // namespace quietus
