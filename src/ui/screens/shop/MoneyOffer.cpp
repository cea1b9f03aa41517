/*
 * Sells money in two ways, chosen for each card by `_isFreeButton`. A free card follows the
 * `OfferCycle` that its base class drives, while a priced one hides the cycle's parts and is
 * enabled by the diamonds in the wallet. `MoneyOffers` pairs its cards with the configured prices
 * by position.
 */
#include "ui/screens/shop/MoneyOffer.h"

#include "core/container/DIContainer.h"
#include "economy/offers/InAppsInterlayer.h"
#include "economy/offers/OffersResolver.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsConstants.h"

namespace quietus {
namespace {

constexpr float kUnaffordableMoneyAlpha = 0.7f;

// Dereferenced unchecked, so the wallet must be in the container before a card is enabled.
CurrencyInterlayer& Wallets() {
    return *DIContainer::AsSingle<CurrencyInterlayer>();
}

} // namespace

void MoneyOffer::Describe(FieldVisitor& fields) {
    CurrencyOffer::Describe(fields);
    DESCRIBE(fields, _isFreeButton, _x2Circle, _purchaseButton, _purchaseCost);
}

void MoneyOffer::OnEnable() {
    Wallets().SubscribeOnUpdated(this, CurrencyType::Diamonds);
}

void MoneyOffer::OnDisable() {
    Wallets().UnsubscribeOnUpdated(this, CurrencyType::Diamonds);
}

void MoneyOffer::Init(const InAppsConfigs& configs, const IntPair& costValuePair) {
    _price = costValuePair.Item1;
    _amount = costValuePair.Item2;
    ShowAmount(_amount);
    _x2Circle->SetActive(!_isFreeButton);
    _purchaseButton->GetNode().SetActive(!_isFreeButton);
    if (_isFreeButton) {
        FollowCycle(DIContainer::AsSingle<OffersResolver>()->MoneyCycle(), configs.WaitingForFreeMoneyInHours,
                    apps::AdsConstants::MoneyBox);
    } else {
        // `FollowCycle` is not called on this path, so `_cycle` stays null, and the base class's
        // `OnFrame` leaves the card alone.
        HideCycle();
        _purchaseCost->SetText(std::to_string(_price));
        RefreshPrice();
    }
}

void MoneyOffer::TryBuy() {
    // Only a free card may go on to the base class, which uses `_cycle` without a null check.
    if (_isFreeButton) {
        CurrencyOffer::TryBuy();
    } else if (Wallets().RemoveCurrency(CurrencyType::Diamonds, _price, /*withSave=*/true)) {
        Grant();
    }
}

void MoneyOffer::Grant() {
    DIContainer::AsSingle<InAppsInterlayer>()->AddAndSpawnCurrency(CurrencyType::Money, _amount, /*isSpecial=*/true);
}

void MoneyOffer::OnCurrencyUpdated(const ParametersUpdate& /*parameters*/) {
    // A free card's button belongs to its cycle. Refreshing it by price would enable it in the
    // middle of a wait.
    if (!_isFreeButton) {
        RefreshPrice();
    }
}

void MoneyOffer::RefreshPrice() {
    const bool isAffordable = Wallets().HasCurrencyAmount(CurrencyType::Diamonds, _price);
    // Only the alpha changes, so the image keeps its own colour.
    _purchaseButton->SetTint(_purchaseButton->Tint().WithAlpha(isAffordable ? 1.f : kUnaffordableMoneyAlpha));
    SetAvailable(isAffordable);
}

void MoneyOffers::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _offers);
    fields.Needs(_offers, 1); // the store marks itself by whether the first is free
}

// The prices are the configuration's, in the order of the offers.
void MoneyOffers::Init(const Configs& configs) {
    const std::vector<IntPair>& prices = configs.InAppsConfigs.MoneyCostPair;
    // Checked before any card is set up, and it keeps `prices[i]` in range. Three offers with two
    // prices are refused, while prices beyond the last offer are ignored.
    if (prices.size() < _offers.size()) {
        throw ContentError(
            fmt::format("{}.json: InAppsConfigs.MoneyCostPair: it prices {} of the shop's {} money offers",
                        configs.AssetName(), prices.size(), _offers.size()));
    }
    for (std::size_t i = 0; i < _offers.size(); ++i) {
        _offers[i]->Init(configs.InAppsConfigs, prices[i]);
    }
}

} // namespace quietus
