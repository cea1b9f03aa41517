#pragma once

#include "characters/bars/AbstractHealthbar.h"

namespace quietus {

class Slider;

// Health and armour on sliders of their own, with a third trailing behind the health. It never fades.
class DoubledHealthbar final : public AbstractHealthbar {
public:
    void Describe(FieldVisitor& fields) override;
    void Init(const Configs& configs, bool isHideFromTime) override;

private:
    void OnFrame() override;

    Ref<Slider> _fillSlider;
    Ref<Slider> _armorSlider;
    Ref<Slider> _damageSlider;
};

} // namespace quietus
