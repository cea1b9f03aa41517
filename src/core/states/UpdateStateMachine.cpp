/*
 * Passes each tick on by casting the active state to that tick's interface; without that
 * interface, or before the first entry, the cast gives null and nothing runs.
 */
#include "core/states/UpdateStateMachine.h"

namespace quietus {

void UpdateStateMachine::Update() {
    if (auto* state = dynamic_cast<IUpdateState*>(GetActiveState())) {
        state->Update();
    }
}

void UpdateStateMachine::FixedUpdate() {
    if (auto* state = dynamic_cast<IFixedUpdateState*>(GetActiveState())) {
        state->FixedUpdate();
    }
}

void UpdateStateMachine::LateUpdate() {
    if (auto* state = dynamic_cast<ILateUpdateState*>(GetActiveState())) {
        state->LateUpdate();
    }
}

} // namespace quietus
