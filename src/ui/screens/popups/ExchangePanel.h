#pragma once

#include "economy/exchange/ExchangeInfo.h"
#include "platform/content/Template.h"
#include "ui/screens/panels/Panel.h"
#include "ui/screens/popups/AmountView.h"

#include <vector>

namespace quietus {

class ButtonWrapper;
class CurrencyInterlayer;
class IExchangeService;

class ExchangePanelCurrencyView final : public AmountView {};

// The window of `IExchangeService`: what is missing, what will be paid instead, and a button to agree. It must have a
// canvas of its own, so that it is listening while hidden.
class ExchangePanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void OpenWindow(const ExchangeInfo& info);
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

private:
    void OnStart() override;
    void AddViews(const CurrencyAmounts& amounts, const Ref<Node>& parent);
    void Exchange();
    void TellBlocker(bool open);

    Ref<ButtonWrapper> _exchangeButton;
    Ref<ButtonWrapper> _closeButton;
    Template<ExchangePanelCurrencyView> _currencyViewPrefab;
    Ref<Node> _currencyViewsParent;
    Ref<Node> _additionalCurrencyViewsParent;
    Ref<IExchangeService> _exchangeService;
    Ref<CurrencyInterlayer> _currencyInterlayer;
    ExchangeInfo _info;
    std::vector<Ref<ExchangePanelCurrencyView>> _currencies;
};

} // namespace quietus
