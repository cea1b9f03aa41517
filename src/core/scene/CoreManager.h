#pragma once

#include "core/scene/Timer.h"
#include "platform/object/Component.h"

namespace quietus {

// The base of a scene's manager: its creation restarts the level clock, then sets the scene up.
class CoreManager : public Component {
public:
    // After the composition root and the scene's injector, before the rest of the scene.
    static constexpr int kOrder = -1'000;

    int ExecutionOrder() const override { return kOrder; }

protected:
    virtual void OnInitialize() = 0;

private:
    void OnCreate() final {
        Timer::Initialize();
        OnInitialize();
    }
};

} // namespace quietus
