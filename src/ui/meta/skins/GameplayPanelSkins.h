#pragma once

#include "ui/meta/skins/SkinListPanel.h"

namespace quietus {

class ButtonWrapper;

// The skin shop that opens from the screen before a level.
class GameplayPanelSkins final : public SkinListPanel {
public:
    // Asks for the details of that skin to be shown.
    Signal<const Ref<Product>&, bool> OnPickedSkin;

    void Describe(FieldVisitor& fields) override;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;
    void ClosePanel();

private:
    void OnCreate() override;
    void OnCardPressedForSelect(const Ref<Product>& product) override { OnPickedSkin.Raise(product, true); }

    Ref<ButtonWrapper> _closeButton;
    Ref<UITopBottomAnimator> _uiAnimator;
};

} // namespace quietus
