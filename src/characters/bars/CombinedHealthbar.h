#pragma once

#include "characters/bars/AbstractHealthbar.h"

namespace quietus {

class RectTransform;

// Health and armour in one strip, armour at its far end, with a paler strip trailing behind to show the last damage.
// All three are authored with their pivot on the left.
class CombinedHealthbar final : public AbstractHealthbar {
public:
    void Describe(FieldVisitor& fields) override;
    void Init(const Configs& configs, bool isHideFromTime) override;

private:
    void OnFrame() override;

    float _armorPercentageSize = 0.2f; // the share of the width that full armour takes
    Ref<RectTransform> _maskRect;
    Ref<RectTransform> _armorbar;
    Ref<RectTransform> _damageFiller;

    float _maskDefaultWidth = 0.f;
    float _currentDamagefillerFill = 1.f;
};

} // namespace quietus
