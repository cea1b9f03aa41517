#pragma once

#include "platform/object/Component.h"

namespace quietus {

class GraphicRaycaster;

// Sets up `ControllerInputs` and `InputEvents` for its scene, and ticks the events ahead of the scripts that read them.
class InputSystem final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return -200; }

    // For authoring tools: fills in a missing raycaster with the first one in the scene.
    void OnValidate();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<GraphicRaycaster> _mainGraphicRaycaster;
    bool _initEnableInput = false;
    bool _passThroughUI = true;
    float _smoothDrag = 0.f; // surface pixels
};

} // namespace quietus
