#pragma once

#include "platform/object/Callback.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// Waits inside a routine. Always write it this way: g++ 12 miscompiles temporaries inside a `co_await` expression, so
// the wait is first given a name. A bare temporary does not compile.
#define AWAIT(...)                                                                                                     \
    do {                                                                                                               \
        auto awaited = (__VA_ARGS__);                                                                                  \
        co_await awaited;                                                                                              \
    } while (false)

namespace quietus {

struct RoutineTask;

struct NextFrame {};

// Game time. Like every timed wait, 0 resumes on the next frame.
struct Seconds {
    float seconds = 0.f;
};

struct RealSeconds {
    float seconds = 0.f;
};

// Goes straight on if the condition holds already; otherwise asks once a frame.
struct Until {
    std::function<bool()> condition;
};

// A started routine. It is harmless once the routine has ended, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    // A routine that stops itself still finishes its current step.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

// A function that runs over several frames, started with `Component::StartRoutine`:
//
//     Routine Door::Swing(float degrees) {
//         AWAIT(Seconds{0.5f});
//         AWAIT(Creak()); // another routine, run as a part of this one
//     }
//
// Take parameters by value, and never write one as a capturing lambda. A member routine of any `Object` ends when that
// object goes, whichever component runs it.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;

        template <class Self, class... Parameters>
        explicit promise_type(Self& self, Parameters&...) {
            if constexpr (std::is_convertible_v<decltype(&self), const Object*>) {
                _self = Owner(&self);
            }
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _error = std::current_exception(); }

        struct Suspension {
            bool goesStraightOn = false;

            bool await_ready() const noexcept { return goesStraightOn; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Suspension await_transform(NextFrame& wait);
        Suspension await_transform(Seconds& wait);
        Suspension await_transform(RealSeconds& wait);
        Suspension await_transform(Until& wait);
        Suspension await_transform(RoutineHandle& other);
        Suspension await_transform(Routine& part);

        template <class Temporary>
            requires(!std::is_lvalue_reference_v<Temporary>)
        void await_transform(Temporary&&) = delete;

    private:
        friend struct RoutineTask;

        RoutineTask* _task = nullptr;
        std::optional<Owner> _self;
        std::exception_ptr _error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend struct RoutineTask;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

} // namespace quietus
