#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class StoreWithInApp;

// The shop screen, which refreshes its offers each time it opens.
class PanelShop final : public Panel {
public:
    Signal<int> OnTriggerButtonPing; // with the position of the tab whose marker may have changed

    void Describe(FieldVisitor& fields) override;

    void Init();
    void Show(bool horizontalSwitch = false, int direction = 0) override;
    bool HasFreeButtons() const;
    void TriggerButtonPing(int index) { OnTriggerButtonPing.Raise(index); }

private:
    Ref<StoreWithInApp> _storeOffersController;
};

} // namespace quietus
