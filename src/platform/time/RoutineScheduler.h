#pragma once

#include "platform/time/Routine.h"

#include <memory>
#include <vector>

namespace quietus {

class Component;

// Steps every running routine once a frame, in the order they were started.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(Component& runner, Routine routine);
    void StopAll(const Component& runner);

    void Step();
    void DropFinished();

private:
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

} // namespace quietus
