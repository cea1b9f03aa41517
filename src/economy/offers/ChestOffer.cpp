/*
 * Fills a shop card from a box's data, then takes diamonds and opens the box when the button is
 * pressed. `Init` must run before the card is used, since the price is 0 until then. While the
 * card is enabled, each diamond update it receives makes it compare the balance with that price
 * again.
 */
#include "economy/offers/ChestOffer.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/slots/BoxesInterlayer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

constexpr float kUnaffordableChestAlpha = 0.6f;

} // namespace

void ChestOffer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _boxType, _description, _icon, _background, _costText, _buyButton, _buttonBackground, _foreground);
    fields.MustName(_boxType);
}

void ChestOffer::OnCreate() {
    _buyButton->AddListener({this, &ChestOffer::TryBuy});
}

// Paired with `OnDisable`, so the card is subscribed only while it is enabled.
void ChestOffer::OnEnable() {
    DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this, CurrencyType::Diamonds);
}

void ChestOffer::OnDisable() {
    DIContainer::AsSingle<CurrencyInterlayer>()->UnsubscribeOnUpdated(this, CurrencyType::Diamonds);
}

// The box must be registered by now, since `Box::OfType` throws when it finds none. The price has
// to be stored before `SwitchInteraction` runs, because that compares the balance with it.
void ChestOffer::Init() {
    const BoxInfo& box = Box::OfType(_boxType).Info();
    const Rewardable& reward = *RewardsExtentions::FindRewardable(RewardsExtentions::BoxToRewardable(_boxType));
    _costAmount = box.ToOpenDiamondsCost;
    _description->SetText(reward.Name);
    _costText->SetText(std::to_string(_costAmount));
    _icon->SetSprite(reward.Icon());
    _background->SetSprite(box.StoreBackground);
    SwitchInteraction();
}

void ChestOffer::TryBuy() {
    // The result of the removal decides whether the box opens, not the state of the button, which
    // may lag behind the balance.
    if (DIContainer::AsSingle<CurrencyInterlayer>()->RemoveCurrency(CurrencyType::Diamonds, _costAmount,
                                                                    /*withSave=*/true)) {
        DIContainer::AsSingle<BoxesInterlayer>()->OpenBoxWithoutTimerUpdate(_boxType, /*isShowIcons=*/true);
    }
}

void ChestOffer::OnCurrencyUpdated(const ParametersUpdate& /*parameters*/) {
    SwitchInteraction();
}

void ChestOffer::SwitchInteraction() {
    const bool affordable =
        DIContainer::AsSingle<CurrencyInterlayer>()->HasCurrencyAmount(CurrencyType::Diamonds, _costAmount);
    _buyButton->SetInteractable(affordable);
    // Only the alpha changes and the tint's colour is kept.
    _buttonBackground->SetTint(_buttonBackground->Tint().WithAlpha(affordable ? 1.f : kUnaffordableChestAlpha));
    _foreground->SetActive(!affordable);
}

void ChestsOffers::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _chests);
}

void ChestsOffers::Init() {
    for (const Ref<ChestOffer>& chest : _chests) {
        chest->Init();
    }
}

} // namespace quietus
