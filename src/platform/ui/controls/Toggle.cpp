/*
 * Flips a flag on a click and shows it as the graphic's alpha.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/content/Describe.h"
#include "platform/ui/Graphic.h"

namespace quietus {

void Toggle::Describe(FieldVisitor& fields) {
    Control::Describe(fields);
    DESCRIBE(fields, _isOn, _graphic);
    fields.MayBeEmpty(_graphic);
}

void Toggle::SetOn(bool on) {
    // The new state is stored before the signal goes out, so a listener that sets the same value
    // again starts no loop.
    if (std::exchange(_isOn, on) != on) {
        ShowState();
        OnValueChanged.Raise(on);
    }
}

void Toggle::ShowState() {
    if (_graphic) {
        _graphic->SetAlpha(_isOn ? 1.f : 0.f);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Responds()) {
        SetOn(!_isOn);
    }
}

} // namespace quietus
