/*
 * Fades a full-screen tint in and out through the opacity of a single canvas group. SetActive
 * records the direction and the speed, and OnFrame then moves the opacity a little each frame.
 */
#include "level/lights/LightOffOverlay.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace quietus {

void LightOffOverlay::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _bg, _vignetteOverlay, _canvasGroup);
}

void LightOffOverlay::SetColors(const Color& bgColor, const Color& vignetteColor) const {
    _bg->SetTint(bgColor);
    _vignetteOverlay->SetTint(vignetteColor);
    _canvasGroup->SetAlpha(0.f);
}

void LightOffOverlay::SetActive(bool value, float changeSpeed) {
    _changeSpeed = changeSpeed;
    _isTurnOff = !value;
    if (value) {
        GetNode().SetActive(true);
    }
}

void LightOffOverlay::OnFrame() {
    const float alpha = _canvasGroup->Alpha();
    // Tested before the move, so the frame that reaches zero is still drawn and the node goes
    // inactive on the next one.
    if (_isTurnOff && alpha == 0.f) {
        GetNode().SetActive(false);
    }
    _canvasGroup->SetAlpha(MoveTowards(alpha, _isTurnOff ? 0.f : 1.f, _changeSpeed * Time::DeltaTime()));
}

} // namespace quietus
