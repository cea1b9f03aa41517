#pragma once

#include "core/states/StateMachineBase.h"

namespace quietus {

// A state machine that passes its owner's three ticks on to the active state, when that state asks for them.
class UpdateStateMachine : public StateMachineBase {
public:
    void Update();
    void FixedUpdate();
    void LateUpdate();
};

} // namespace quietus
