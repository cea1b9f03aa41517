#pragma once

#include "platform/object/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace quietus {

// Whom a callback, connection or tween belongs to; it is skipped once its owner is gone. Pass `this`, a reference or a
// `Ref`.
class Owner {
public:
    Owner() = default;

    template <class T>
    Owner(const T* object) : _life(object ? detail::ObjectBehind(*object).GetLife() : Life{}) {}

    template <class T>
        requires std::is_polymorphic_v<T>
    Owner(const T& object) : Owner(&object) {}

    template <class T>
    Owner(const Ref<T>& object) : _life(object.GetLife()) {}

    // For code that captures nothing that can die before the application does.
    static Owner Forever();

    bool IsAlive() const { return _life.Target() != nullptr; }
    bool operator==(const Owner& other) const { return _life.Target() == other._life.Target(); }

private:
    Life _life;
};

// A function to call later, bound to an owner. Calling one that is empty, or whose owner is gone, does nothing.
//
//     ShowVideo({this, [this](bool watched) { ... }});
//     popup.Open({this, &Shop::Refresh});
//
// The function may leave out the arguments altogether.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Owner owner, Function function) : _owner(std::move(owner)) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : _owner(owner) {
        if constexpr (std::is_invocable_v<Method, T*, Args...>) {
            _function = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        } else {
            _function = [owner, method](Args...) { (owner->*method)(); };
        }
    }

    explicit operator bool() const { return _function && _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (*this) {
            // The function may well replace this callback, or destroy what holds it, while it runs.
            const auto running = _function;
            running(std::forward<Args>(args)...);
        }
    }

    const Owner& GetOwner() const { return _owner; }

private:
    Owner _owner;
    std::function<void(Args...)> _function;
};

} // namespace quietus
