#pragma once

#include "ui/meta/skins/SkinListPanel.h"

namespace quietus {

// The skins screen of the menu. It also tells the tab bar when to look again at its attention mark.
class PanelSkins final : public SkinListPanel {
public:
    // Carries the tab's index.
    Signal<int> OnTriggerButtonPing;

    void TriggerButtonPing(int index) { OnTriggerButtonPing.Raise(index); }

private:
    void OnCardCreated(SkinCard& card) override;
    void OnCardPressedForSelect(const Ref<Product>& product) override;
};

} // namespace quietus
