#pragma once

#include "platform/time/Routine.h"

namespace quietus {

// Lets a plain object run routines. They last as long as the runner does.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& handle) = 0;
};

} // namespace quietus
