/*
 * Fills the machine with watch and fight states, on top of the blocked, running and death states
 * that the base constructor has already added. BossRunner picks its watch from these by its boss
 * type.
 */
#pragma once

#include "characters/bosses/AbstractBoss.h"
#include "characters/bosses/BossFightStates.h"
#include "characters/bosses/BossStateMachine.h"
#include "characters/bosses/BossWatchStates.h"

namespace quietus {

// The machine of the runner and of the bomber boss.
class BossRunnerStateMachine final : public BossStateMachine {
public:
    explicit BossRunnerStateMachine(AbstractBoss& boss) : BossStateMachine(boss) {
        AddState<BossIdleState>(boss);
        AddState<BossRunnerIdleRotationState>(boss);
        AddState<BossRunnerIdleWidingViewState>(boss);
        AddState<BossRunnerAttackState>(boss);
        AddState<BossBomberAttackState>(boss);
    }
};

} // namespace quietus
