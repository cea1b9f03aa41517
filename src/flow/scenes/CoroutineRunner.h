#pragma once

#include "flow/scenes/ICoroutineRunner.h"
#include "platform/object/Component.h"

namespace quietus {

// Makes a kind of component a runner of other objects' routines.
template <class Base>
class RunsCoroutines : public Base, public ICoroutineRunner {
public:
    RoutineHandle StartCoroutine(Routine routine) final { return Base::StartRoutine(std::move(routine)); }
    void StopCoroutine(const RoutineHandle& handle) final { handle.Stop(); }
};

// A runner and nothing else, for routines that must outlast a scene.
class CoroutineRunner final : public RunsCoroutines<Component> {
public:
    // The one that exists, or a new one that is kept across scene loads.
    static Ref<ICoroutineRunner> TryCreatePersistent();
};

} // namespace quietus
