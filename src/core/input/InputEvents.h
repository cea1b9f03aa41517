#pragma once

#include "core/events/Event.h"
#include "core/input/InputInfo.h"

namespace quietus {

class GraphicRaycaster;

// Turns the pointer into clicks and drags for scene scripts, while `ControllerInputs` is switched on. A release over
// the interface is never a click; a press over it is ignored unless touches pass through.
class InputEvents {
public:
    static IEventSubscribe<IClick>& Click();
    static IEventSubscribe<IBeginDrag>& BeginDrag();
    static IEventSubscribe<IDrag>& Drag();
    static IEventSubscribe<IEndDrag>& EndDrag();

    // A click was raised in this frame.
    static bool IsClicked();
    static bool IsDragging();

    // For `InputSystem`. A drag step needs more than `smoothDrag` pixels of movement since the last one.
    static void Initialize(const Ref<GraphicRaycaster>& graphicRaycaster, bool passThroughUI, float smoothDrag);
    static void Update();
};

} // namespace quietus
