/*
 * Sets up the bomber's states and his blinking vest, and feeds the vest on each tick from the
 * countdown that ExplosiveEnemy keeps. LocalInit has to come before the first Tick, which uses the
 * pinger without a test.
 */
#include "characters/enemies/bomber/BomberEnemy.h"

#include "characters/enemies/bomber/BomberAttackPlayerState.h"
#include "characters/enemies/states/EnemyStateMachine.h"
#include "characters/enemies/states/HaltedStates.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"

namespace quietus {

namespace {

class BomberDeathState final : public DefaultEnemyDeathState {
public:
    using DefaultEnemyDeathState::DefaultEnemyDeathState;
};

class BomberStateMachine final : public EnemyStateMachine {
public:
    explicit BomberStateMachine(BomberEnemy& bomber) : EnemyStateMachine(bomber) {
        AddInvestigationStates(bomber);
        AddState<BomberAttackPlayerState>(bomber);
        AddState<BomberDeathState>(bomber);
    }
};

} // namespace

void BomberEnemy::Describe(FieldVisitor& fields) {
    ExplosiveEnemy::Describe(fields);
    DESCRIBE(fields, _button0, _button1, _onMaterial, _offMaterial);
}

void BomberEnemy::LocalInit() {
    _stateMachine = std::make_unique<BomberStateMachine>(*this);
    StartWork();
    _buttonsPinger.emplace(ButtonsPinger::Buttons{_button0, _button1}, _onMaterial, _offMaterial, *this);
}

void BomberEnemy::Tick() {
    ExplosiveEnemy::Tick();
    // This follows the base tick, so the vest gets this frame's countdown. The share doubles as
    // the pause between flashes in seconds: with 5 s to the blast, it is 0.8 after 1 s and 0.2
    // after 4 s.
    _buttonsPinger->SetPinging(IsCountingDown(), CountdownShare());
}

void BomberEnemy::CheckTargetInView(AbstractCharacter& character) {
    // Only the player is put to the path test.
    if (!character.IsPlayer() || Mover().IsHaveFullPathToPoint(character.Position())) {
        ExplosiveEnemy::CheckTargetInView(character);
    }
}

void BomberEnemy::EnterAttackState() {
    _stateMachine->Enter<BomberAttackPlayerState>();
}

void BomberEnemy::EnterDeathState() {
    _stateMachine->Enter<BomberDeathState>();
}

} // namespace quietus
