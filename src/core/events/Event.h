#pragma once

#include "platform/object/Ref.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace quietus {

// The face of an `Event` that its subscribers see.
template <class T>
class IEventSubscribe {
public:
    virtual ~IEventSubscribe() = default;
    virtual void Subscribe(Ref<T> handler) = 0;
    virtual void Unsubscribe(Ref<T> handler) = 0;
};

// The face of an `Event` that its owner sees.
template <class T>
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void UnsubscribeAll() = 0;
    virtual void CleanNulls() = 0;
    virtual void Invoke(const std::function<void(T&)>& action) const = 0;
};

// A list of subscribers that share the interface `T`, called oldest first. One subscribed twice is called twice; one
// that has been destroyed is skipped.
//
//     _onUpdated.Invoke([&](ISenserUpdated& subscriber) { subscriber.OnSenserUpdated(enable); });
template <class T>
class Event final : public IEventSubscribe<T>, public IEvent<T> {
public:
    void Subscribe(Ref<T> handler) override { Subscribes.push_back(Required(handler)); }

    // Ends the subscriber's oldest subscription.
    void Unsubscribe(Ref<T> handler) override {
        if (const auto found = std::find(Subscribes.begin(), Subscribes.end(), Required(handler));
            found != Subscribes.end()) {
            Subscribes.erase(found);
        }
    }

    void UnsubscribeAll() override { Subscribes.clear(); }

    void CleanNulls() override {
        std::erase_if(Subscribes, [](const Ref<T>& subscriber) { return !subscriber; });
    }

    // Works on a copy of the list: changes made meanwhile count from the next call on.
    void Invoke(const std::function<void(T&)>& action) const override {
        const std::vector<Ref<T>> snapshot = Subscribes;
        for (const Ref<T>& subscriber : snapshot) {
            if (subscriber) {
                action(*subscriber);
            }
        }
    }

private:
    static const Ref<T>& Required(const Ref<T>& handler) {
        if (!handler) {
            throw std::invalid_argument("The subscriber is null");
        }
        return handler;
    }

    std::vector<Ref<T>> Subscribes;
};

} // namespace quietus
