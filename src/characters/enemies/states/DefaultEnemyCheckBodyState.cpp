/*
 * Plays an examination as one routine spread over many frames. Enter raises the alarm, may call
 * others over and starts the routine, which approaches, looks, repeats both for some random spots
 * and then gives up. Exit stops the routine, so that one cut short cannot go on steering the enemy
 * in its next state.
 */
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"

#include "characters/registry/EnemiesController.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "platform/math/Random.h"

namespace quietus {

namespace {

constexpr float kExaminingDistance = 1.f;
constexpr float kNearestReach = 0.25f; // where the way to a spot out of reach gives out
constexpr float kApproachTurnSpeed = 8.f;
constexpr float kLookTimeSpread = 0.2f; // the share by which a look may be shorter or longer

} // namespace

void DefaultEnemyCheckBodyState::Enter(Examination examination) {
    const Configs& configs = _enemy.GetConfigs();
    if (!examination.isNoiseCheck) {
        _views.SetAggro(true);
        _enemy.SetAlarmed(true);
    }
    _enemy.TriggerAttentionMark(AttentionMarkType::Question);
    // The body is dereferenced below, so an examination that requests alarms must carry one.
    if (examination.isRequestAlarms) {
        _enemy.Enemies().RequestAlarmAroundPosToCheckDeadAlly(*examination.body,
                                                              configs.AlarmSettings.AlarmAroundPlayerRaduis, &_enemy);
    }
    const int checksAround = examination.isNoiseCheck ? 0 : configs.EnemiesSettings.ChecksAroundDeadAlly;
    _sequenceRoutine = _enemy.StartRoutine(CheckDeadAllyRoutine(Flat(examination.point), checksAround));
}

void DefaultEnemyCheckBodyState::Exit() {
    _enemy.SetAlarmed(false);
    _sequenceRoutine.Stop();
}

Routine DefaultEnemyCheckBodyState::CheckDeadAllyRoutine(Vec3 bodyPos, int checksAround) {
    AWAIT(Approach(bodyPos));
    AWAIT(Look());
    for (int check = 0; check < checksAround; ++check) {
        AWAIT(Approach(RandomSpotAround(bodyPos)));
        AWAIT(Look());
    }
    // Leaves the state, and Exit then stops this very routine, so no step may be added after it.
    GiveUp();
}

// A target that is out of reach is looked at from as near as one can get.
Routine DefaultEnemyCheckBodyState::Approach(Vec3 target) {
    StartRunning();
    while (_mover.DistanceTo(target) >= kExaminingDistance) {
        _mover.CalculatePath(target);
        // Without this way out, a target that the path cannot reach would keep the distance above
        // the limit and the loop would never end.
        if (_mover.IsAtEndOfPath(target, kNearestReach)) {
            break;
        }
        _mover.Move(target, _data.ChaseSpeed);
        _mover.RotateLerp(_mover.DirectionTo(target), kApproachTurnSpeed);
        AWAIT(NextFrame{});
    }
}

Routine DefaultEnemyCheckBodyState::Look() {
    StartLookingAround();
    // The factor lies between 0.8 and 1.2, so a configured wait of 5 seconds lasts from 4 to 6.
    const float factor = Random::Range(1.f - kLookTimeSpread, 1.f + kLookTimeSpread);
    AWAIT(Seconds{_enemy.GetConfigs().EnemiesSettings.WaitingOnCheckDeadAlly * factor});
}

Vec3 DefaultEnemyCheckBodyState::RandomSpotAround(const Vec3& centre) const {
    const float radius = _enemy.GetConfigs().EnemiesSettings.RaduisToCheckAroundDeadAlly;
    return _mover.GetNearestNavMeshPoint(centre + Flat(Random::InsideUnitSphere()) * radius);
}

} // namespace quietus
