/*
 * Runs routines as stacks of coroutine frames, moved on by `Step`. `Start` puts a task in the list
 * and runs it to its first wait; each `AWAIT` then either records a condition through `Wait` or
 * pushes another routine on the stack. A later step asks the condition and resumes the top frame.
 * Stopped tasks stay in the list, their frames freed, until `DropFinished` erases them, which lets
 * the loops here go by index.
 */
#include "platform/time/RoutineScheduler.h"

#include "platform/object/Component.h"
#include "platform/object/Halt.h"
#include "platform/object/Log.h"
#include "platform/object/SceneGraph.h"
#include "platform/object/Statics.h"
#include "platform/object/TypeName.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace quietus {
namespace {

// Sums of frame times fall a hair short of the round numbers that waits ask for.
constexpr double kWaitTolerance = 1e-6;

} // namespace

// One started routine, with the routines that it is awaiting stacked on top of it.
struct RoutineTask {
    using Frame = std::coroutine_handle<Routine::promise_type>;

    RoutineTask(Component& runningOn, Routine routine) : runner(runningOn), root(std::move(routine)) { Push(*root); }

    void Push(const Routine& routine) {
        // The promise reaches its task through this pointer at every `AWAIT`, so it must be set
        // before the frame is first resumed.
        routine._frame.promise()._task = this;
        stack.push_back(routine._frame);
    }

    void Wait(std::function<bool()> condition) {
        // Remembering the frame keeps a wait from ending in the frame it began, even one of 0
        // seconds whose condition holds already.
        waitingSinceFrame = Time::FrameCount();
        isWaitOver = std::move(condition);
    }

    bool IsOrphaned() const {
        // The owner of any frame counts, so an outer routine whose object has gone ends the inner
        // one too.
        return !runner || std::ranges::any_of(stack, [](const Frame& frame) {
            const std::optional<Owner>& self = frame.promise()._self;
            return self && !self->IsAlive();
        });
    }

    void Stop() {
        stopped = true;
        // A frame that is executing must not be destroyed, so a stop from within only sets the
        // flag and `StepIfDue` frees the frames afterwards.
        if (!stepping) {
            stack.clear();
            root.reset();
        }
    }

    void StepIfDue() {
        if (IsOrphaned()) {
            Stop();
        }
        if (stopped || waitingSinceFrame == Time::FrameCount()) {
            return;
        }
        const Component& component = *runner;
        stepping = true;
        try {
            // The condition is asked inside the `try`, so one that throws ends the routine as an
            // error in its body does.
            if (!isWaitOver || isWaitOver()) {
                RunToNextWait();
            }
        } catch (const std::exception& error) {
            const std::string where =
                fmt::format("a routine of {} on {}", TypeName(typeid(component)), component.GetNode().Path());
            if (!SceneGraph::Instance().FailWholeSetUp(error, where)) {
                Halt::Report(error, where);
            }
            stopped = true;
        }
        stepping = false;
        if (stopped || stack.empty()) {
            Stop();
        }
    }

    // Entering an awaited routine and returning from one both happen within the step.
    void RunToNextWait() {
        for (bool waiting = false; !waiting && !stopped && !stack.empty() && !IsOrphaned();) {
            const Frame top = stack.back();
            top.resume();
            // An error in an awaited routine ends the whole task here; the routine awaiting it
            // gets no chance to catch it.
            if (top.promise()._error) {
                std::rethrow_exception(top.promise()._error);
            }
            // If A awaits B, the top is now B and not A, so the loop goes on and runs B at once.
            // When B ends it is popped and A resumes in the same step.
            waiting = !top.done() && stack.back() == top;
            if (top.done()) {
                stack.pop_back();
            }
        }
    }

    Ref<Component> runner;
    // Owns only the outermost frame. An awaited routine is a local of the frame awaiting it, so
    // destroying this one frees those above it, and the handles in `stack` own nothing.
    std::optional<Routine> root;
    std::vector<Frame> stack;
    std::function<bool()> isWaitOver;
    std::int64_t waitingSinceFrame = -1;
    bool stepping = false;
    bool stopped = false;
};

using RoutinePromise = Routine::promise_type;

RoutinePromise::Suspension RoutinePromise::await_transform(NextFrame&) {
    _task->Wait(nullptr);
    return {};
}

RoutinePromise::Suspension RoutinePromise::await_transform(Seconds& wait) {
    // A wait of 0.5 begun at 10 ends at 10.499999, so a clock that has summed to 10.4999999 is
    // enough.
    _task->Wait([end = Time::Now() + wait.seconds - kWaitTolerance] { return Time::Now() >= end; });
    return {};
}

RoutinePromise::Suspension RoutinePromise::await_transform(RealSeconds& wait) {
    _task->Wait([end = Time::UnscaledNow() + wait.seconds - kWaitTolerance] { return Time::UnscaledNow() >= end; });
    return {};
}

RoutinePromise::Suspension RoutinePromise::await_transform(Until& wait) {
    // The reference stays good because `AWAIT` keeps the wait as a named local in the suspended
    // frame.
    _task->Wait([&wait] { return wait.condition(); });
    return {wait.condition()};
}

RoutinePromise::Suspension RoutinePromise::await_transform(RoutineHandle& other) {
    _task->Wait([&other] { return !other.IsRunning(); });
    return {!other.IsRunning()};
}

RoutinePromise::Suspension RoutinePromise::await_transform(Routine& part) {
    _task->Push(part);
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->stopped && !task->IsOrphaned();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) {
        task->Stop();
    }
}

RoutineScheduler& RoutineScheduler::Instance() {
    return Statics::Get<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Start(Component& runner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(runner, std::move(routine));
    // Listed before its first step, so that a `StopAll` made during that step finds it.
    _tasks.push_back(task);
    task->StepIfDue();
    return RoutineHandle(task);
}

// Stepping or stopping one routine may start others, so these loops go by index.
void RoutineScheduler::StopAll(const Component& runner) {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->runner == &runner) {
            _tasks[i]->Stop();
        }
    }
}

void RoutineScheduler::Step() {
    // The count is taken first: a routine started during the pass has had its first step in
    // `Start` already.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        _tasks[i]->StepIfDue();
    }
}

void RoutineScheduler::DropFinished() {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->IsOrphaned()) {
            _tasks[i]->Stop();
        }
    }
    // Must not run inside the loops of `Step` or `StopAll`, whose indices and counts rely on the
    // list not shrinking.
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
}

} // namespace quietus
