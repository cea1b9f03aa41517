/*
 * Keeps an enemy looking around on the spot for ten seconds, then clears its alarm and sends it
 * back to work; a noise still shows the mark but leaves the cones calm.
 */
#include "characters/enemies/states/DefaultEnemyAlarmedLookupState.h"

#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kTimeToLookup = 10.f; // seconds

} // namespace

void DefaultEnemyAlarmedLookupState::Enter(bool isNoiseCheck) {
    StartLookingAround();
    _enemy.TriggerAttentionMark(AttentionMarkType::Exclamation);
    _timer = 0.f;
    if (!isNoiseCheck) {
        _views.SetAggro(true);
        _enemy.SetAlarmed(true);
    }
}

void DefaultEnemyAlarmedLookupState::Update() {
    _timer += Time::DeltaTime();
    if (_timer >= kTimeToLookup) {
        _enemy.SetAlarmed(false);
        GiveUp();
    }
}

} // namespace quietus
