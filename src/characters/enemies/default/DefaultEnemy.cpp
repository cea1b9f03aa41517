/*
 * Builds the guard's state machine and picks the state that an attack or a hit leads to. LocalInit
 * creates the machine before it starts work, since the other methods enter states through it
 * without a test.
 */
#include "characters/enemies/default/DefaultEnemy.h"

#include "characters/enemies/default/DefaultEnemyAttackToPlayerState.h"
#include "characters/enemies/default/DefaultEnemyDamagedImpulseState.h"
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "characters/enemies/states/DefaultEnemyPushState.h"
#include "characters/enemies/states/EnemyStateMachine.h"
#include "flow/config/EnemyData.h"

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
    // A hit does not tear him away from a body he is checking or from a fight. The stagger itself
    // is not excluded, so a second hit during it enters it again.
    if (!_stateMachine->IsIn<DefaultEnemyCheckBodyState>() && !_stateMachine->IsIn<DefaultEnemyAttackToPlayerState>()) {
        _stateMachine->Enter<DefaultEnemyDamagedImpulseState>(attackerPosition);
    }
}

// One that shoots at once hits or misses where it aims, with no projectile.
std::optional<ProjectileTypes> DefaultEnemy::FiredProjectile() const {
    // The attack state's ShootDamage branches on the same setting, so the two must agree on which
    // guards fire a projectile.
    if (Data().ShootingType == EnemyShootingType::Instant) {
        return std::nullopt;
    }
    return Data().ProjectileType;
}

} // namespace quietus
