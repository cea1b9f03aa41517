#pragma once

// What a state of a state machine can be. A state derives from every interface it wants and is called accordingly:
//
//     class ChaseState final : public IPayloadedState<Vec3>, public IUpdateState { ... };

namespace quietus {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

// A state entered without data.
class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

// A state entered with one value.
template <class Payload>
class IPayloadedState : public virtual IExitableState {
public:
    virtual void Enter(Payload payload) = 0;
};

class IUpdateState : public virtual IState {
public:
    virtual void Update() = 0;
};

class IFixedUpdateState : public virtual IState {
public:
    virtual void FixedUpdate() = 0;
};

class ILateUpdateState : public virtual IState {
public:
    virtual void LateUpdate() = 0;
};

// While such a state is active, its owner holds back the reactions it has in every other state.
class IIgnoreBaseUpdatesState : public virtual IState {};

} // namespace quietus
