/*
 * Raises aggro before the base begins the knock-back; Respond then looks around for four seconds
 * before it gives up.
 */
#include "characters/enemies/default/DefaultEnemyDamagedImpulseState.h"

namespace quietus {

namespace {

constexpr float kLookForAttackerTime = 4.f; // seconds

} // namespace

void DefaultEnemyDamagedImpulseState::Enter(Vec3 attackerPosition) {
    _views.SetAggro(true);
    KnockBackState::Enter(attackerPosition);
}

Routine DefaultEnemyDamagedImpulseState::Respond() {
    StartLookingAround();
    AWAIT(Seconds{kLookForAttackerTime});
    GiveUp();
}

} // namespace quietus
