#include "characters/bosses/BossBomber.h"

#include "characters/bosses/BossRunnerStateMachine.h"
#include "flow/config/PrefabsContainer.h"

#include <fmt/core.h>

namespace quietus {

// His mark of where a bomb will fall fills from its first child as he takes aim.
void BossBomber::LocalInit() {
    const Template<>& mark = Prefabs().ExplosionRange;
    if (mark.Prototype().ChildCount() == 0) {
        Prefabs().Refuse("ExplosionRange",
                         fmt::format("\"{}\" has no child, the disc that fills as he takes aim", mark.Name()));
    }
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
