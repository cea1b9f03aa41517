#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;
class CurrencyInterlayer;

// Shown when ads are on and the device is offline. The player pays diamonds to play the mission without ads, or closes
// it, which in a level means leaving for the menu.
class NoInternetPanel final : public Panel, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    // The callback, which may be empty, runs after a paid start.
    void Init(Callback<> purchaseForResourceCallback);
    void StartForCurrencyButtonClicked();
    void CloseButtonClicked();
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<ButtonWrapper> _closeButton;
    Ref<ButtonWrapper> _startForCurrencyButton;
    Ref<CurrencyInterlayer> _currencyInterLayer;
    Callback<> _purchaseForResourceCallback;
};

} // namespace quietus
