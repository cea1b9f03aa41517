/*
 * Wires buttons to small demonstrations of boxes, the store, box slots, upgrades and skin pieces.
 * Each example describes its serialized fields, hooks up its buttons on creation, and finds the
 * services it needs in the container by the number of an enumeration value. Some look the service
 * up at every click; the box slot and skin piece examples fetch theirs once at start and refresh
 * their read-outs each frame.
 */
#include "examples/EconomyExamples.h"

#include "core/container/DIContainer.h"
#include "economy/balance/BalanceInfo.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/RewardableSkinPiece.h"
#include "economy/slots/BoxSlotGroup.h"
#include "economy/slots/BoxSlotView.h"
#include "economy/store/IStore.h"
#include "economy/upgrades/IUpgradeable.h"
#include "economy/wallets/IMoneyManager.h"
#include "examples/ExampleButton.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/object/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr int kExampleMinutes = 240;
constexpr int kMostExamplePieces = 9;

// A service's id is the value of its enumeration.
template <class Service, class Kind>
Ref<Service> ServiceOf(Kind kind) {
    return DIContainer::WhereIdLast<Service>(static_cast<int>(kind));
}

// Raises the item one level if both wallets can cover the price at its current level, and
// otherwise changes nothing.
void UpgradeIfAffordable(IUpgradeable& upgradeable, IMoneyManager& cards, IMoneyManager& money) {
    const Ref<BalanceInfo> cardsCurve = upgradeable["CardsRequired"];
    const Ref<BalanceInfo> moneyCurve = upgradeable["MoneyRequired"];
    // An item that lacks either price curve is left alone, not upgraded for free.
    if (!cardsCurve || !moneyCurve) {
        return;
    }
    // Both prices are read before `MakeUpgrade`. Once the level has risen, the curves would be
    // read at the next level and the wrong amounts taken.
    const float cardsRequired = cardsCurve->GetValue(upgradeable.Level());
    const float moneyRequired = moneyCurve->GetValue(upgradeable.Level());
    // Compared before any rounding, so a price of 12.5 needs 13 in the wallet.
    if (cardsRequired <= static_cast<float>(cards.Total()) && moneyRequired <= static_cast<float>(money.Total())) {
        upgradeable.MakeUpgrade(1);
        // A price of 0 leaves the wallet untouched, since removing 0 is refused.
        money.RemoveCurrency(TruncateToInt(moneyRequired));
        cards.RemoveCurrency(TruncateToInt(cardsRequired));
    }
}

} // namespace

void BoxExample::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, BoxInfo, Type, _claimAllButton, _claimOneByOneButton, _printAllButton);
    fields.MustName(Type);
}

void BoxExample::OnCreate() {
    StartOnClick(_claimAllButton, {this, &BoxExample::ClaimAll});
    StartOnClick(_claimOneByOneButton, {this, &BoxExample::ClaimOneByOne});
    StartOnClick(_printAllButton, {this, &BoxExample::PrintAll});
}

void BoxExample::ClaimAll() const {
    // The container hands out the interface, so the box is cast to its concrete class here.
    Box& box = *ServiceOf<IBox>(Type).As<Box>();
    // The draw has to come first: `ClaimAll` is given no rewards and works from what the box has
    // drawn.
    box.GenerateRewards();
    box.ClaimAll();
}

// Claims each drawn reward by itself through the interface, where `ClaimAll` leaves that to the
// box.
void BoxExample::ClaimOneByOne() const {
    // A copy: the box's own list lasts only until its next draw.
    const std::vector<PairCountRewardable> rewards = ServiceOf<IBox>(Type)->GenerateRewards();
    std::ranges::for_each(rewards, &PairCountRewardable::Claim);
}

void BoxExample::PrintAll() const {
    // A separate box made from the content, not the registered one. Its rewards are only logged
    // and never claimed.
    Box box(BoxInfo);
    for (const PairCountRewardable& reward : box.GenerateRewards()) {
        Log::Info("{}", reward.Info.Rewardable->Id());
    }
}

void StoreExample::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, StoreType, CardType, MoneyType, _selectProductButton);
    fields.MustName(StoreType);
    fields.MustName(CardType);
    fields.MustName(MoneyType);
}

void StoreExample::OnCreate() {
    StartOnClick(_selectProductButton, {this, &StoreExample::TestSelectProduct});
}

// Goes through each product that is not yet unlocked: grants it, selects it, then tries one paid
// upgrade. The wallets are read anew for each product, so an early upgrade can leave too little
// for a later one.
void StoreExample::TestSelectProduct() const {
    IStore& store = *ServiceOf<IStore>(StoreType);
    for (const Ref<Product>& product : store.Products()) {
        if (product->State() != ProductState::Unlocked) {
            store.RewardProduct(product->Name(), /*autoSelect=*/true);
            store.SelectProduct(product->Name());
            UpgradeIfAffordable(*ServiceOf<IUpgradeable>(product->UpgradeableType()),
                                *ServiceOf<IMoneyManager>(CardType), *ServiceOf<IMoneyManager>(MoneyType));
        }
    }
}

void BoxSlotExample::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _currencyType, _boxType, _openBoxButton, _addNewBoxButton, _decreaseTimeButton, _readOut);
    fields.MustName(_currencyType);
    fields.MustName(_boxType);
    // The label is optional, which is why `OnFrame` tests it before writing.
    fields.MayBeEmpty(_readOut);
}

void BoxSlotExample::OnCreate() {
    StartOnClick(_openBoxButton, {this, &BoxSlotExample::OpenBox});
    StartOnClick(_addNewBoxButton, {this, &BoxSlotExample::AddNewBox});
    StartOnClick(_decreaseTimeButton, {this, &BoxSlotExample::DecreaseTime});
}

// The buttons and `OnFrame` use these two without looking them up again, so this has to run before
// either.
void BoxSlotExample::OnStart() {
    _wallet = ServiceOf<IMoneyManager>(_currencyType);
    _group = DIContainer::AsSingle<IBoxSlot>()->GroupOf(_boxType);
}

void BoxSlotExample::OnFrame() {
    // The state is copied into fields each frame even when there is no label to show it.
    _timer = _group->RemainingTimeToString();
    _totalBoxes = _group->BoxesCollected();
    _boxReadyToOpen = _group->BoxReadyToOpen();
    if (_readOut) {
        _readOut->SetText(
            fmt::format("{} waiting  ·  {}  ·  {}", _totalBoxes, _boxReadyToOpen ? "ready" : "not ready", _timer));
    }
}

void BoxSlotExample::OpenBox() const {
    // Checked before anything is drawn, so a press made too early gives no rewards and costs
    // nothing.
    if (!_group->BoxReadyToOpen()) {
        throw std::logic_error("The box slot has no box ready to open");
    }
    _group->GetBox().GenerateRewards();
    _group->GetBox().ClaimAll();
    // Gives back the one unit that `AddNewBox` puts in; the currency serves as a count of boxes.
    _wallet->RemoveCurrency(1);
}

void BoxSlotExample::AddNewBox() const {
    _wallet->AddCurrency(1);
}

void BoxSlotExample::DecreaseTime() const {
    // Each press takes 240 minutes, or four hours, off the wait.
    _group->DecreaseTime(kExampleMinutes);
}

void CardExample::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _upgradeButton);
}

void CardExample::OnCreate() {
    StartOnClick(_upgradeButton, {this, &CardExample::MakeUpgrade});
}

// Takes one step on each upgradeable that the container collects. One that is paid for with cards
// does nothing while they are short, so its two log lines can show the same level.
void CardExample::MakeUpgrade() const {
    for (const Ref<IUpgradeable>& upgradeable : DIContainer::Collect<IUpgradeable>()) {
        Log::Info("Before Upgrade: Id: {}, Level: {}", upgradeable->Id(), upgradeable->Level());
        upgradeable->MakeUpgrade(1);
        Log::Info("After Upgrade: Id: {}, Level: {}", upgradeable->Id(), upgradeable->Level());
    }
}

void RewardablePieceExample::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _type, _claimButton, _readOut, _iconView);
    fields.MustName(_type);
    fields.MayBeEmpty(_readOut);
    fields.MayBeEmpty(_iconView);
}

void RewardablePieceExample::OnCreate() {
    StartOnClick(_claimButton, {this, &RewardablePieceExample::Claim});
}

void RewardablePieceExample::OnStart() {
    // Cast to the concrete class, because the frame update reads the capacity and the product name
    // from it.
    _piece = ServiceOf<IRewardable>(_type).As<RewardableSkinPiece>();
}

void RewardablePieceExample::OnFrame() {
    // Read again each frame, so the display follows a claim without subscribing to anything.
    _capacity = _piece->Capacity();
    _pieceIcon = _piece->Icon();
    // A missing name becomes an empty string, which the label below takes to mean that no skin
    // wants pieces.
    _productName = _piece->ProductName().value_or("");
    if (_readOut) {
        _readOut->SetText(_productName.empty() ? "No skin wants pieces"
                                               : fmt::format("{}  ·  {} pieces to go", _productName, _capacity));
    }
    if (_iconView) {
        _iconView->SetSprite(_pieceIcon);
        _iconView->GetNode().SetActive(static_cast<bool>(_pieceIcon)); // a skin with all its pieces has no icon
    }
}

void RewardablePieceExample::Claim() const {
    // The upper bound is left out of the range, so the added 1 lets a claim reach 9 pieces.
    _piece->Claim(Random::Range(1, kMostExamplePieces + 1));
}

} // namespace quietus
