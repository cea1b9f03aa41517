/*
 * Fills an enemy's machine with the common states while it is constructed, after which a derived
 * machine adds its own and can call the helper for the investigating ones.
 */
#include "characters/enemies/states/EnemyStateMachine.h"

#include "characters/enemies/base/AbstractEnemy.h"
#include "characters/enemies/states/DefaultEnemyAlarmedLookupState.h"
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "characters/enemies/states/HaltedStates.h"
#include "characters/enemies/states/WorkStates.h"

namespace quietus {

EnemyStateMachine::EnemyStateMachine(AbstractEnemy& enemy, const Ref<Node>& spineToRotate) {
    // The idle and patrol states share the spine; when it is null, their fade does nothing.
    AddState<DefaultEnemyIdleState>(enemy, spineToRotate);
    AddState<DefaultEnemyIdleRotationState>(enemy);
    AddState<DefaultEnemyMovementByPathState>(enemy, spineToRotate);
    AddState<DefaultEnemyBlockedState>(enemy);
    AddState<DefaultEnemyInfinityLookupState>(enemy);
    AddState<DefaultEnemyDeathState>(enemy);
}

void EnemyStateMachine::AddInvestigationStates(AbstractEnemy& enemy) {
    AddState<DefaultEnemyCheckBodyState>(enemy);
    // PursuitState enters this state when its path is broken, so a kind that relies on that must
    // have it added.
    AddState<DefaultEnemyAlarmedLookupState>(enemy);
}

} // namespace quietus
