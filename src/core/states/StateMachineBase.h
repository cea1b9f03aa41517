#pragma once

#include "core/states/FixedSizeQueue.h"
#include "core/states/States.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace quietus {

// Owns one object of each state class and switches between them. A derived machine adds its states in its
// constructor. Entering the state that is already active exits it and enters it again.
class StateMachineBase {
public:
    StateMachineBase() = default;
    StateMachineBase(const StateMachineBase&) = delete;
    StateMachineBase& operator=(const StateMachineBase&) = delete;
    virtual ~StateMachineBase() = default;

    template <class State>
    void Enter() {
        static_cast<IState&>(ChangeState<State>()).Enter();
    }

    template <class State, class Payload>
    void Enter(Payload&& payload) {
        AsPayloaded(ChangeState<State>()).Enter(std::forward<Payload>(payload));
    }

    // Exits the active state and makes another one active, without entering it.
    template <class State>
    State& ChangeState() {
        return dynamic_cast<State&>(ChangeState(typeid(State)));
    }

    // Throws std::out_of_range for a state that the machine does not have.
    template <class State>
    State& GetState() const {
        return dynamic_cast<State&>(GetState(typeid(State)));
    }
    template <class State>
    bool HasState() const {
        return _states.contains(typeid(State));
    }

    // Null until the first entry.
    IExitableState* GetActiveState() const { return _activeState; }
    // Whether the active state is of that class, or has that interface.
    template <class State>
    bool IsIn() const {
        return dynamic_cast<const State*>(_activeState) != nullptr;
    }
    // The active state's class name; empty until the first entry.
    std::string ActiveStateName() const;

    // The active state and the last ten, for debugging.
    std::string ToString() const;

protected:
    template <class State, class... Args>
    State& AddState(Args&&... args) {
        auto state = std::make_unique<State>(std::forward<Args>(args)...);
        State& added = *state;
        _states[typeid(State)] = std::move(state);
        return added;
    }

private:
    static constexpr std::size_t kHistoryLength = 10;

    template <class Payload>
    static IPayloadedState<Payload>& AsPayloaded(IPayloadedState<Payload>& state) {
        return state;
    }

    IExitableState& ChangeState(const std::type_info& type);
    IExitableState& GetState(const std::type_info& type) const;

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
    FixedSizeQueue<const IExitableState*> _previousStates{kHistoryLength};
};

} // namespace quietus
