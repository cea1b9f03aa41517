/*
 * Gives the toxic enemy a state machine of his own, which joins the investigation states with the
 * spraying attack and a death state. The two `Enter` methods switch that machine, so `LocalInit`
 * has to build it before either is called.
 */
#include "characters/enemies/toxic/ToxicEnemy.h"

#include "characters/enemies/states/EnemyStateMachine.h"
#include "characters/enemies/states/HaltedStates.h"
#include "characters/enemies/toxic/ToxicAttackToPlayerState.h"
#include "platform/content/Describe.h"

namespace quietus {

namespace {

// Adds no behaviour to the default death; it is the type by which `EnterDeathState` picks the
// state.
class ToxicDeathState final : public DefaultEnemyDeathState {
public:
    using DefaultEnemyDeathState::DefaultEnemyDeathState;
};

class ToxicStateMachine final : public EnemyStateMachine {
public:
    ToxicStateMachine(ToxicEnemy& enemy, Node& hipsToRotate) : EnemyStateMachine(enemy) {
        AddInvestigationStates(enemy);
        AddState<ToxicAttackToPlayerState>(enemy, hipsToRotate);
        AddState<ToxicDeathState>(enemy);
    }
};

} // namespace

void ToxicEnemy::Describe(FieldVisitor& fields) {
    ExplosiveEnemy::Describe(fields);
    DESCRIBE(fields, _hipsToRotate);
}

void ToxicEnemy::LocalInit() {
    // `_hipsToRotate` is dereferenced here, so it must be set by now.
    _stateMachine = std::make_unique<ToxicStateMachine>(*this, *_hipsToRotate);
    StartWork();
}

bool ToxicEnemy::TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                            const Vec3& attackerPosition) {
    // The immunity test comes first: for an ignored type the base method is not called at all, and
    // the hit reports false.
    return !_healthContainer.value().IsIgnoreDamage(damageType) &&
           ExplosiveEnemy::TakeDamage(damage, damageType, info, attackerPosition);
}

void ToxicEnemy::EnterAttackState() {
    _stateMachine->Enter<ToxicAttackToPlayerState>();
}

void ToxicEnemy::EnterDeathState() {
    _stateMachine->Enter<ToxicDeathState>();
}

} // namespace quietus
