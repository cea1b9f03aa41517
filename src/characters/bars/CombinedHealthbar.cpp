/*
 * Turns the fills into widths and offsets of three strips, after the base class has run its
 * countdown.
 */
#include "characters/bars/CombinedHealthbar.h"

#include "platform/content/Describe.h"
#include "platform/ui/RectTransform.h"

namespace quietus {

void CombinedHealthbar::Describe(FieldVisitor& fields) {
    AbstractHealthbar::Describe(fields);
    DESCRIBE(fields, _armorPercentageSize, _maskRect, _armorbar, _damageFiller);
}

void CombinedHealthbar::Init(const Configs& configs, bool isHideFromTime) {
    AbstractHealthbar::Init(configs, isHideFromTime);
    // Every width is a share of this one, so it is read before `OnFrame` resizes the mask.
    _maskDefaultWidth = _maskRect->Width();
    _currentDamagefillerFill = 1.f;
}

void CombinedHealthbar::OnFrame() {
    AbstractHealthbar::OnFrame();
    if (!IsActive()) {
        return;
    }
    const float armorShare = _armorPercentageSize * _currentArmorFill;
    // Half health with full armour gives 0.5 + 0.2 = 0.7, with armour from 0.5 to 0.7. At full
    // health the sum is clamped to 1 and armour covers the last fifth.
    const float fill = Clamp01(_currentHealthFill + armorShare);

    const bool isTrailing = !Approximately(_currentDamagefillerFill, fill);
    _damageFiller->GetNode().SetActive(isTrailing);
    if (isTrailing) {
        _currentDamagefillerFill = Trail(_currentDamagefillerFill, fill);
        _damageFiller->SetWidth(_currentDamagefillerFill * _maskDefaultWidth);
    }

    _maskRect->SetWidth(fill * _maskDefaultWidth);
    _armorbar->GetNode().SetActive(armorShare > 0.f);
    _armorbar->SetWidth(armorShare * _maskDefaultWidth);
    _armorbar->SetAnchoredPosition({(fill - armorShare) * _maskDefaultWidth, 0.f});
}

} // namespace quietus
