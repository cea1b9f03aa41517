/*
 * Holds a number from 0 to 1 and mirrors it in the fill and the handle. Drags and outside callers
 * both go through SetValue, which redraws before it raises the signal.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace quietus {

void Slider::Describe(FieldVisitor& fields) {
    Control::Describe(fields);
    DESCRIBE(fields, _value, _fill, _handle);
    fields.MayBeEmpty(_fill);
    fields.MayBeEmpty(_handle);
}

void Slider::SetValue(float value) {
    // NaN differs even from itself, so a stored one would make every later call look like a
    // change.
    value = std::isnan(value) ? 0.f : Clamp01(value);
    if (std::exchange(_value, value) != value) {
        ShowValue();
        OnValueChanged.Raise(value);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Responds()) {
        // The handle's parent is the track: on one from x 100 to 300, a pointer at 150 gives 0.25.
        const Rect track = RectTransform::WorldAreaOf(*_handle->GetNode().Parent());
        SetValue(InverseLerp(track.min.x, track.max.x, event.position.x));
    }
}

void Slider::ShowValue() {
    if (_fill) {
        _fill->SetFillAmount(_value);
    }
    if (_handle) {
        const Vec2 place{_value, 0.5f};
        _handle->SetAnchors({place, place});
    }
}

} // namespace quietus
