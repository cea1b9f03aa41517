/*
 * Looks states up by their class and moves the machine from one to the next. Both `Enter`
 * templates come through `ChangeState` here, then enter the state it returns.
 */
#include "core/states/StateMachineBase.h"

#include "platform/object/TypeName.h"

#include <fmt/core.h>
#include <stdexcept>

namespace quietus {

std::string StateMachineBase::ActiveStateName() const {
    return _activeState ? TypeName(typeid(*_activeState)) : std::string();
}

std::string StateMachineBase::ToString() const {
    std::string text = fmt::format("State machine:\nActive State: {}\nPrevious states:\n", ActiveStateName());
    for (const IExitableState* state : _previousStates) {
        text += fmt::format("    - {}\n", TypeName(typeid(*state)));
    }
    return text;
}

IExitableState& StateMachineBase::ChangeState(const std::type_info& type) {
    // The first change has nothing to exit.
    if (_activeState) {
        // The old state is still the active one while it exits.
        _activeState->Exit();
    }
    _activeState = &GetState(type);
    // The newest entry is the active state itself; re-entering a state adds it again, and an
    // eleventh entry drops the first.
    _previousStates.Enqueue(_activeState);
    return *_activeState;
}

IExitableState& StateMachineBase::GetState(const std::type_info& type) const {
    const auto found = _states.find(type);
    if (found == _states.end()) {
        throw std::out_of_range(fmt::format("{} has no {}", TypeName(typeid(*this)), TypeName(type)));
    }
    return *found->second;
}

} // namespace quietus
