#pragma once

#include "core/events/Event.h"
#include "platform/object/Statics.h"

namespace quietus {

class IGameStatue {
public:
    virtual ~IGameStatue() = default;
    virtual void Start() = 0;
    virtual void End() = 0;
};

// A status that a level can be in, with one run-wide channel for those who listen through the interface `T`.
template <class T>
class GameStatue : public IGameStatue {
public:
    static void Subscribe(Ref<T> handler) { Channel().Subscribe(std::move(handler)); }
    static void Unsubscribe(Ref<T> handler) { Channel().Unsubscribe(std::move(handler)); }
    static void Invoke(const std::function<void(T&)>& action) { Channel().Invoke(action); }

    void Start() override {}
    void End() override {}

protected:
    GameStatue() = default;

private:
    static Event<T>& Channel() { return Statics::Get<Event<T>>(); }
};

} // namespace quietus
