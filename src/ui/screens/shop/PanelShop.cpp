/*
 * Hands the panel's opening and its free-button query to the offers page it holds, and passes that
 * page's ping on to its own listeners. Init must come before Show, as it readies the page.
 */
#include "ui/screens/shop/PanelShop.h"

#include "platform/content/Describe.h"
#include "ui/screens/shop/StoreWithInApp.h"

namespace quietus {

void PanelShop::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _storeOffersController);
}

void PanelShop::Init() {
    _storeOffersController->Init();
    // Connected after the page's Init, so the ping raised during that first fill is not passed on.
    _storeOffersController->OnTriggerButtonPing.Connect(this, &PanelShop::TriggerButtonPing);
}

void PanelShop::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    _storeOffersController->Show();
}

bool PanelShop::HasFreeButtons() const {
    return _storeOffersController->HasFreeButtons();
}

} // namespace quietus
