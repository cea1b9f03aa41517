/*
 * Lets an offline player start a mission for diamonds, or turn back. `Init` stores what to run
 * after a paid start, and the wallet keeps the paid button enabled only while the price can be
 * met. A payment runs that callback and turns ads off for the mission.
 */
#include "ui/screens/popups/NoInternetPanel.h"

#include "core/container/DIContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/time/Time.h"
#include "services/ads/ADSManager.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

constexpr CurrencyType kOfflineCurrency = CurrencyType::Diamonds;
constexpr int kOfflinePrice = 25;

} // namespace

void NoInternetPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _closeButton, _startForCurrencyButton);
}

void NoInternetPanel::OnCreate() {
    Panel::OnCreate();
    _closeButton->AddListener({this, &NoInternetPanel::CloseButtonClicked});
    _startForCurrencyButton->AddListener({this, &NoInternetPanel::StartForCurrencyButtonClicked});
    _currencyInterLayer = DIContainer::AsSingle<CurrencyInterlayer>();
    _currencyInterLayer->SubscribeOnUpdated(this, kOfflineCurrency);
    // The subscription reports later changes, so the button's first state has to be read here.
    _startForCurrencyButton->SetInteractable(_currencyInterLayer->HasCurrencyAmount(kOfflineCurrency, kOfflinePrice));
}

void NoInternetPanel::OnDestroy() {
    _currencyInterLayer->UnsubscribeOnUpdated(this, kOfflineCurrency);
}

void NoInternetPanel::Init(Callback<> purchaseForResourceCallback) {
    _purchaseForResourceCallback = std::move(purchaseForResourceCallback);
}

void NoInternetPanel::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    // The currency is not checked, since the panel subscribes to diamonds alone. A total of 25
    // enables the button, 24 disables it.
    _startForCurrencyButton->SetInteractable(parameters.total >= kOfflinePrice);
}

void NoInternetPanel::StartForCurrencyButtonClicked() {
    if (!_currencyInterLayer->HasCurrencyAmount(kOfflineCurrency, kOfflinePrice)) {
        return;
    }
    // The money goes first, so that the callback and the mission without ads follow only a payment
    // that went through.
    if (_currencyInterLayer->RemoveCurrency(kOfflineCurrency, kOfflinePrice, /*withSave=*/true)) {
        _purchaseForResourceCallback();
        Log::Info("Starting mission");
        apps::ADSManager::SetDisabledAdsThisMission(true);
    }
    Hide();
}

void NoInternetPanel::CloseButtonClicked() {
    // The menu is already behind the panel here, so hiding it is enough.
    if (GameScenes::IsCurrentSceneMenu()) {
        Hide();
        return;
    }
    Time::SetScale(1.f); // the curtain closes in game time, and the game may be paused
    DIContainer::AsSingle<ICurtain>()->Cover({this, [] { GameScenes::LoadMenuSceneAsync(); }});
}

} // namespace quietus
