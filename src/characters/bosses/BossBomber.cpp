#include "characters/bosses/BossBomber.h"

#include "characters/bosses/BossRunnerStateMachine.h"
#include "flow/config/PrefabsContainer.h"

namespace quietus {

// His mark of where a bomb will fall fills from its first child as he takes aim.
void BossBomber::LocalInit() {
    Prefabs().RequireChild("ExplosionRange", Prefabs().ExplosionRange, "the disc that fills as he takes aim");
    _stateMachine = std::make_unique<BossRunnerStateMachine>(*this);
    StartWork();
}

void BossBomber::EnterWorkState() {
    _stateMachine->Enter<BossIdleState>();
}

void BossBomber::EnterAttackState() {
    _stateMachine->Enter<BossBomberAttackState>();
}

} // namespace quietus
