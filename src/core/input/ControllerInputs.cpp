/*
 * Answers pointer queries from the platform's input, gated by one shared switch. The queries
 * without a raycaster check only the pointer and the switch; the others first settle which
 * raycaster to use, then ask it whether the interface lies under the pointer. Initialize stores
 * the switch and the default raycaster that the rest read.
 */
#include "core/input/ControllerInputs.h"

#include "core/raycasts/RaycastHits.h"
#include "platform/input/Input.h"
#include "platform/object/Statics.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace quietus {
namespace {

struct ControllerSwitch {
    bool s_EnableInputs = false;
    Ref<GraphicRaycaster> s_GraphicRaycaster;
};

GraphicRaycaster& GivenOrDefault(const Ref<GraphicRaycaster>& given) {
    const Ref<GraphicRaycaster> raycaster = given ? given : Statics::Get<ControllerSwitch>().s_GraphicRaycaster;
    if (!raycaster) {
        throw std::invalid_argument("graphicRaycaster is null");
    }
    return *raycaster;
}

} // namespace

void ControllerInputs::Initialize(const Ref<GraphicRaycaster>& defaultGraphicRaycaster, bool enableInputs) {
    Statics::Get<ControllerSwitch>() = {enableInputs, defaultGraphicRaycaster};
}

bool ControllerInputs::EnableInputs() {
    return Statics::Get<ControllerSwitch>().s_EnableInputs;
}

void ControllerInputs::SetEnableInputs(bool enable) {
    Statics::Get<ControllerSwitch>().s_EnableInputs = enable;
}

MouseStatue ControllerInputs::GetMouseState() {
    // Press and release are tried before hold, so a frame in which the pointer also counts as held
    // still reports the press or the release.
    for (const MouseStatue state : {MouseStatue::Down, MouseStatue::Up, MouseStatue::Idle}) {
        if (OnMouse(state)) {
            return state;
        }
    }
    return MouseStatue::Non;
}

bool ControllerInputs::OnMouse() {
    return GetMouseState() != MouseStatue::Non;
}

bool ControllerInputs::OnMouse(MouseStatue mouseType) {
    if (!EnableInputs()) {
        return false;
    }
    switch (mouseType) {
    case MouseStatue::Idle: return Input::PointerHeld();
    case MouseStatue::Down: return Input::PointerPressed();
    case MouseStatue::Up: return Input::PointerReleased();
    case MouseStatue::Non: break;
    }
    return false;
}

bool ControllerInputs::OnMouse(bool passThroughUI, const Ref<GraphicRaycaster>& graphicRaycaster) {
    // Resolved ahead of the condition, because short-circuiting would otherwise hide a missing
    // raycaster until the pointer is used.
    GraphicRaycaster& raycaster = GivenOrDefault(graphicRaycaster);
    // Here the interface blocks a hold and a release as well as a press, unlike in the overload
    // that takes a state.
    return OnMouse() && (passThroughUI || !IsRaycastedUI(raycaster));
}

bool ControllerInputs::OnMouse(MouseStatue mouseType, bool passThroughUI,
                               const Ref<GraphicRaycaster>& graphicRaycaster) {
    GraphicRaycaster& raycaster = GivenOrDefault(graphicRaycaster);
    return OnMouse(mouseType) && (mouseType != MouseStatue::Down || passThroughUI || !IsRaycastedUI(raycaster));
}

bool ControllerInputs::IsRaycastedUI(const Ref<GraphicRaycaster>& graphicRaycaster) {
    return !RaycastHits::GetRaycastResults(GivenOrDefault(graphicRaycaster)).empty();
}

} // namespace quietus
