/*
 * Shows health and armour on separate sliders, with a third that trails behind health.
 */
#include "characters/bars/DoubledHealthbar.h"

#include "platform/content/Describe.h"
#include "platform/ui/controls/Slider.h"

namespace quietus {

void DoubledHealthbar::Describe(FieldVisitor& fields) {
    AbstractHealthbar::Describe(fields);
    DESCRIBE(fields, _fillSlider, _armorSlider, _damageSlider);
}

void DoubledHealthbar::Init(const Configs& configs, bool isHideFromTime) {
    AbstractHealthbar::Init(configs, isHideFromTime);
    _armorSlider->SetValue(0.f);
    _damageSlider->SetValue(1.f);
}

void DoubledHealthbar::OnFrame() {
    if (IsActive()) {
        _fillSlider->SetValue(_currentHealthFill);
        // The slider's own value is the state being eased, so the values set in `Init` are where
        // the trailing starts. Health itself jumps at once.
        _damageSlider->SetValue(Trail(_damageSlider->Value(), _currentHealthFill));
        _armorSlider->SetValue(Trail(_armorSlider->Value(), _currentArmorFill));
    }
}

} // namespace quietus
