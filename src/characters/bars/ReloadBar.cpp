/*
 * Passes values straight through: the owner supplies the fill, the position and the facing, and
 * nothing is computed or remembered here beyond the slider itself.
 */
#include "characters/bars/ReloadBar.h"

#include "platform/content/Describe.h"
#include "platform/ui/controls/Slider.h"

namespace quietus {

void ReloadBar::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _fillSlider);
}

void ReloadBar::SetFill(float percentage) {
    _fillSlider->SetValue(percentage);
}

void ReloadBar::UpdatePosition(const Vec3& position, const Vec3& forward) {
    GetNode().SetPosition(position);
    GetNode().SetForward(forward);
}

} // namespace quietus
