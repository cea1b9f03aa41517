#pragma once

#include "platform/object/Object.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace quietus {

// Raised when something that must be there is null or destroyed.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);

template <class T>
const Object& ObjectBehind(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive this class from Object to refer to it or bind callbacks to it");
        const auto* object = dynamic_cast<const Object*>(&target);
        if (!object) {
            ThrowNotAnObject(typeid(target));
        }
        return *object;
    }
}

} // namespace detail

// The one pointer we keep to something owned elsewhere. It is weak: it reads as null from the moment its target is
// destroyed, and dereferencing it then throws. `T` may be an interface, and need only be declared where a `Ref` is
// stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _life(detail::ObjectBehind(target).GetLife()) {}
    Ref(T* target) : _target(target), _life(target ? detail::ObjectBehind(*target).GetLife() : Life{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.GetLife()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::unique_ptr<U>& owned) : Ref(owned.get()) {}

    T* Get() const { return _life.Target() ? _target : nullptr; }
    explicit operator bool() const { return _life.Target() != nullptr; }

    T& operator*() const {
        if (!_life.Target()) [[unlikely]] {
            detail::ThrowNullRef(typeid(T*));
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    // The same object seen as a `U`; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_life.Target());
    }

    const Life& GetLife() const { return _life; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life.Target() == other.GetLife().Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Life _life;
};

} // namespace quietus
