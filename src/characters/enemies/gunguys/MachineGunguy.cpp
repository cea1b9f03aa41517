/*
 * Adds the drinking gunner's two states to the common enemy set and decides which one he is in.
 * Going to work enters the attack state and a survived hit enters the move state, which asks for
 * work again once he stands on his spot and faces the right way.
 */
#include "characters/enemies/gunguys/MachineGunguy.h"

#include "characters/enemies/gunguys/MachineGunguyStates.h"
#include "characters/enemies/states/EnemyStateMachine.h"
#include "platform/content/Describe.h"

namespace quietus {

namespace {

class MachineGunguyStateMachine final : public EnemyStateMachine {
public:
    MachineGunguyStateMachine(MachineGunguy& gunguy, Node& bottle) : EnemyStateMachine(gunguy) {
        AddState<MachineGunguyAttackState>(gunguy, bottle);
        AddState<MachineGunguyMoveToAnotherPointState>(gunguy);
    }
};

} // namespace

void MachineGunguy::Describe(FieldVisitor& fields) {
    Gunguy::Describe(fields);
    DESCRIBE(fields, _bottle);
}

void MachineGunguy::LocalInit() {
    // Both states are built here, and the attack state takes the bottle by dereferencing
    // `_bottle`, so the field must be filled before this runs.
    _stateMachine = std::make_unique<MachineGunguyStateMachine>(*this, *_bottle);
    EnterWorkState();
    SetReloadBarValue(0.f);
}

void MachineGunguy::EnterWorkState() {
    if (ActionType() == EnemyActionType::Idle) {
        _stateMachine->Enter<MachineGunguyAttackState>();
    }
}

bool MachineGunguy::IsCanBeAttacked() const {
    return Gunguy::IsCanBeAttacked() && !_stateMachine->IsIn<MachineGunguyMoveToAnotherPointState>();
}

void MachineGunguy::OnHitSurvived(const Vec3&) {
    if (!_stateMachine->IsIn<MachineGunguyMoveToAnotherPointState>()) {
        _stateMachine->Enter<MachineGunguyMoveToAnotherPointState>();
    }
}

} // namespace quietus
