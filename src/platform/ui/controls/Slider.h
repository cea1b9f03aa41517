// A value from 0 to 1, shown as the fill of an image. With a handle the player can drag it; without one it is a
// progress bar and takes no touches.
#pragma once

#include "platform/object/Signal.h"
#include "platform/ui/controls/Control.h"

namespace quietus {

class Image;
class RectTransform;

class Slider final : public Control, public IPointerDownHandler, public IDragHandler {
public:
    Signal<float> OnValueChanged;

    void Describe(FieldVisitor& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);

    bool TakesTouches() const override { return static_cast<bool>(_handle); }

private:
    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void ShowValue();

    float _value = 0.f;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
};

} // namespace quietus
