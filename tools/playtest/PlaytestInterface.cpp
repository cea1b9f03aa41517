#include "platform/input/Input.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/ImmediateGui.h"
#include "platform/ui/controls/Joystick.h"
#include "playtest/Playtest.h"

// The part of the driver that knows the interface.

namespace quietus {
namespace {

// Where a thumb rests: low on the screen, and clear of the buttons at its sides.
constexpr Vec2 kThumbRest{0.5f, 0.7f};

} // namespace

void Playtest::Tap(std::string_view name) {
    const std::string suffix = fmt::format("/{}", name);
    std::optional<VisibleNode> best;
    for (const VisibleNode& visible : Interface::VisibleNodes()) {
        if (("/" + visible.node->Path()).ends_with(suffix) && (!best || visible.isTappable || !best->isTappable)) {
            best = visible;
        }
    }
    if (best) {
        Tap(ToFraction(best->area.Center()));
        return;
    }
    for (const auto& [text, area] : ImmediateGui::ShownButtons()) {
        if (text == name) {
            Tap(ToFraction(area.Center()));
            return;
        }
    }
    throw CommandFailure(fmt::format("nothing named \"{}\" is visible", name));
}

void Playtest::Stick(Vec2 deflection) {
    if (Input::PointerHeld() && (!_isOnStick || deflection == Vec2())) {
        Release();
    }
    if (deflection == Vec2()) {
        return;
    }
    if (!Input::PointerHeld()) {
        Press(kThumbRest);
        _isOnStick = true;
    }
    // Beyond full deflection the stick's base would follow the finger.
    Drag(ToFraction(ToPixels(kThumbRest) + deflection / std::max(1.f, Length(deflection)) * Joystick::Travel()));
}

} // namespace quietus
