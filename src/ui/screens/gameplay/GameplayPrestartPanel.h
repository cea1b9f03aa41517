#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;

// A screen before a level with nothing on it but the way to the skin shop.
class GameplayPrestartPanel final : public Panel {
public:
    Signal<> OnSkinShopButtonPressed;

    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;

    Ref<ButtonWrapper> _skinShopButton;
};

} // namespace quietus
