#pragma once

#include "platform/object/Component.h"

namespace quietus::pubcore {

class VTConfig;
class VTManager;

// The base of the publisher library's managers, which live on one persistent node and find each other through its root.
class BaseManager : public Component {
public:
    // Managers are created before the game's own components: the root, then what the others read as they are created.
    static constexpr int kRootOrder = -100'000;
    static constexpr int kResourcesOrder = kRootOrder + 1;
    static constexpr int kManagerOrder = kRootOrder + 2;
    static constexpr int kWindowsOrder = kRootOrder + 3;

    int ExecutionOrder() const override { return kManagerOrder; }
    bool IsQuitting() const { return _isQuitting; }

protected:
    static VTManager& VtManager();
    static const VTConfig& Config();

    void OnApplicationQuit() override { _isQuitting = true; }
    virtual void OnDestroyNotQuitting() {}

private:
    void OnDestroy() final;

    bool _isQuitting = false;
};

} // namespace quietus::pubcore
