/*
 * Eases a stored frame time toward each frame's unscaled delta, and while enabled prints it as
 * text through a handler connected to the immediate-mode pass.
 */
#include "core/debug/FPSDisplay.h"

#include "core/debug/GUIDisplay.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

namespace quietus {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f; // of the difference, each frame

} // namespace

std::string FPSDisplay::Reading() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.f, deltaTime > 0.f ? 1.f / deltaTime : 0.f);
}

void FPSDisplay::OnEnable() {
    ImmediateGui::OnPass().Connect(this, [this] { GUIDisplay::MakeLabel(Reading(), 0); });
}

void FPSDisplay::OnFrame() {
    // From 0, steady frames of 20 ms read 2 ms, then 3.8 ms.
    deltaTime = Lerp(deltaTime, Time::UnscaledDeltaTime(), kFrameTimeSmoothing);
}

void FPSDisplay::OnDisable() {
    ImmediateGui::OnPass().Disconnect(this);
}

} // namespace quietus
