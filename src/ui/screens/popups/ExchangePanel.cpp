/*
 * Opens when the exchange service signals that a purchase falls short, and lists both sets of
 * currencies as rows. The service is found and listened to in `OnStart`. `_info` holds the offer
 * from `OpenWindow` until `Hide`, and `Exchange` passes it back to the service to be carried out.
 */
#include "ui/screens/popups/ExchangePanel.h"

#include "core/container/DIContainer.h"
#include "economy/exchange/ExchangeService.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void ExchangePanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _exchangeButton, _closeButton, _currencyViewPrefab, _currencyViewsParent,
             _additionalCurrencyViewsParent);
}

void ExchangePanel::OnStart() {
    _closeButton->AddListener({this, [this] { Hide(); }});
    _exchangeButton->AddListener({this, &ExchangePanel::Exchange});
    _currencyInterlayer = DIContainer::AsSingle<CurrencyInterlayer>();
    _exchangeService = DIContainer::AsSingle<IExchangeService>();
    _exchangeService->OnCalledOpeningExchangeWindow().Connect(this, &ExchangePanel::OpenWindow);
}

void ExchangePanel::OpenWindow(const ExchangeInfo& info) {
    // The list is emptied as it is walked, and the old rows are destroyed at once, so that they
    // never stand beside the new ones.
    for (const Ref<ExchangePanelCurrencyView>& view : std::exchange(_currencies, {})) {
        view->GetNode().DestroyNow();
    }
    _info = info;
    AddViews(_info.MissingMainCurrencies, _currencyViewsParent);
    AddViews(_info.AdditionalCurrencies, _additionalCurrencyViewsParent);
    Show();
    TellBlocker(true);
}

void ExchangePanel::Hide(bool horizontalSwitch, int direction) {
    // Drops the offer together with its callback, so whatever needs either must run before this.
    _info = {};
    Panel::Hide(horizontalSwitch, direction);
    TellBlocker(false);
}

// It opens on no popup stack, as an upgrade short of money in the middle of the menu's tutorial may open it, so it says
// itself when it opens and closes, for the blocker to make way.
void ExchangePanel::TellBlocker(bool open) {
    if (const Ref<MetaCanvas> meta = DIContainer::AsSingle<MetaCanvas>()) {
        meta->SetPopupOpen(this, open);
    }
}

void ExchangePanel::AddViews(const CurrencyAmounts& amounts, const Ref<Node>& parent) {
    for (const auto& [currency, amount] : amounts) {
        _currencies.push_back(_currencyViewPrefab.Instantiate(parent));
        _currencies.back()->Init(_currencyInterlayer->GetMoneyManagerByCurrencyType(currency)->Icon(),
                                 std::to_string(amount));
    }
}

void ExchangePanel::Exchange() {
    if (!_exchangeService->ExecuteExchange(_info)) {
        Log::Error("Something went wrong. Cannot exchange.");
        // The window stays open with its offer intact, so the button can be pressed again.
        return;
    }
    // Runs before `Hide`, which would clear the callback.
    _info.Callback();
    Hide();
}

} // namespace quietus
