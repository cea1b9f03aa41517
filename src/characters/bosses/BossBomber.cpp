#include "characters/bosses/BossBomber.h"

#include "characters/bosses/BossRunnerStateMachine.h"

namespace quietus {

void BossBomber::LocalInit() {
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
