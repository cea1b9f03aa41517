#pragma once

#include "platform/object/Ref.h"

namespace quietus {

class GraphicRaycaster;

enum class MouseStatue { Non = -1, Idle = 0, Down = 1, Up = 2 };

// The pointer as scene scripts see it, behind a switch that the end of a level turns off. The switch gates
// these queries and `InputEvents`, not the interface or the joystick.
//
// Where a raycaster is null the default one is used; having neither throws, whatever the switch says.
class ControllerInputs {
public:
    static void Initialize(const Ref<GraphicRaycaster>& defaultGraphicRaycaster, bool enableInputs);

    static bool EnableInputs();
    static void SetEnableInputs(bool enable);

    static MouseStatue GetMouseState();
    // Pressed, held or released in this frame.
    static bool OnMouse();
    static bool OnMouse(MouseStatue mouseType);
    static bool OnMouse(bool passThroughUI, const Ref<GraphicRaycaster>& graphicRaycaster);
    // The interface can only keep a press from counting, not a hold or a release.
    static bool OnMouse(MouseStatue mouseType, bool passThroughUI, const Ref<GraphicRaycaster>& graphicRaycaster);

    static bool IsRaycastedUI(const Ref<GraphicRaycaster>& graphicRaycaster = nullptr);
};

} // namespace quietus
