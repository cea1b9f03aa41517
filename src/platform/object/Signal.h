#pragma once

#include "platform/object/Callback.h"

#include <vector>

namespace quietus {

// An event that any number of owners listen to, in the order they connected. A connection ends by itself when its owner
// goes. Raising works on a snapshot, so listeners may connect, disconnect and destroy freely.
//
//     plate.OnPressed.Connect(this, &Door::Open);
//     OnPressed.Raise();
template <class... Args>
class Signal {
public:
    template <class Listener, class Function>
    void Connect(Listener&& owner, Function function) {
        Connect(Callback<Args...>(std::forward<Listener>(owner), std::move(function)));
    }

    void Connect(Callback<Args...> callback) {
        std::erase_if(_listeners, [](const Callback<Args...>& listener) { return !listener; });
        _listeners.push_back(std::move(callback));
    }

    // Ends every connection of that owner.
    void Disconnect(const Owner& owner) {
        std::erase_if(_listeners, [&](const Callback<Args...>& listener) { return listener.GetOwner() == owner; });
    }

    void DisconnectAll() { _listeners.clear(); }

    bool HasListeners() const {
        for (const Callback<Args...>& listener : _listeners) {
            if (listener) {
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::vector<Callback<Args...>> snapshot = _listeners;
        for (const Callback<Args...>& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<Callback<Args...>> _listeners;
};

} // namespace quietus
