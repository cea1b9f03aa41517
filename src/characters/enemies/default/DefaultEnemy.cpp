#include "characters/enemies/default/DefaultEnemy.h"

#include "characters/enemies/default/DefaultEnemyAttackToPlayerState.h"
#include "characters/enemies/default/DefaultEnemyDamagedImpulseState.h"
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "characters/enemies/states/DefaultEnemyPushState.h"
#include "characters/enemies/states/EnemyStateMachine.h"

namespace quietus {

namespace {

class DefaultEnemyStateMachine final : public EnemyStateMachine {
public:
    explicit DefaultEnemyStateMachine(DefaultEnemy& enemy) : EnemyStateMachine(enemy) {
        AddInvestigationStates(enemy);
        AddState<DefaultEnemyAttackToPlayerState>(enemy);
        AddState<DefaultEnemyDamagedImpulseState>(enemy);
        AddState<DefaultEnemyPushState>(enemy);
    }
};

} // namespace

void DefaultEnemy::LocalInit() {
    _stateMachine = std::make_unique<DefaultEnemyStateMachine>(*this);
    StartWork();
}

void DefaultEnemy::EnterAttackState() {
    _stateMachine->Enter<DefaultEnemyAttackToPlayerState>();
}

void DefaultEnemy::OnHitSurvived(const Vec3& attackerPosition) {
    if (!_stateMachine->IsIn<DefaultEnemyCheckBodyState>() && !_stateMachine->IsIn<DefaultEnemyAttackToPlayerState>()) {
        _stateMachine->Enter<DefaultEnemyDamagedImpulseState>(attackerPosition);
    }
}

} // namespace quietus
