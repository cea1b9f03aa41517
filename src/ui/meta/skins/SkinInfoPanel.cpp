/*
 * Runs the details screen of one skin, from showing its state to paying for a change. FillInfo
 * sets the current product, and ShowOffers takes one SkinProgress snapshot and passes it to the
 * functions that set the upgrade, unlock and selection widgets. Upgrading and unlocking pay,
 * change the product and then return through FillInfo, so the screen is redrawn from the new
 * state. The widgets and the preview both depend on _isCurrentlyShowingLockedSkin, so a change to
 * it has to refresh both. FillInfo must run before the button handlers, which work on the product
 * it sets.
 */
#include "ui/meta/skins/SkinInfoPanel.h"

#include "core/container/DIContainer.h"
#include "economy/exchange/ExchangeService.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/store/StoreExtension.h"
#include "economy/store/StoreInfo.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/SkinData.h"
#include "platform/content/Describe.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/meta/skins/CollectionBar.h"
#include "ui/meta/skins/SkinListPanel.h"
#include "ui/meta/skins/SkinPreview.h"
#include "ui/meta/skins/SkinProgress.h"
#include "ui/meta/skins/SkinSessions.h"
#include "ui/meta/skins/SkinStatsView.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/GrowIn.h"
#include "ui/screens/widgets/SparkleBurst.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

constexpr const char* kDetailsSession = "SkinView";
constexpr float kPopInDelay = 0.2f; // seconds

// Tests the node's active state, so the caller has to set that first; a hidden button is left
// alone.
void PopInIfShown(ButtonWrapper& button) {
    if (button.GetNode().IsActive()) {
        GrowIn(button, kPopInDelay);
    }
}

// The level is read at the moment of the call and counted from 1: a skin whose Level() is 2 is
// reported as 3, as long as its maximum is at least 2.
void ReportWithLevel(std::string_view action, const Product& product) {
    apps::EventsLogger::CustomEvent(
        fmt::format("UI:Skin:{}:{}:{}", action, EnumName(product.UpgradeableType()), SkinProgress(product).shownLevel));
}

} // namespace

void SkinInfoPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _stats, _preview, _uiAnimator, _closeButton, _previousSkinButton, _nextSkinButton);
    DESCRIBE(fields, _upgradePanel, _cardsFillSlider, _cardsPing, _upgradeButton, _skinUpgradeCostText, _buyCardsButton,
             _cardsButtonSkinUpgradeCostText, _upgradeBurst);
    DESCRIBE(fields, _unlockPanel, _puzzlesFillSlider, _puzzlesPing, _skinPuzzleIcon, _unlockButton, _unlockBurst);
    DESCRIBE(fields, _selectSkinButton, _selectionStateText, _skinPreviewSwitcher, _lockedStateText, _skinLock);
}

void SkinInfoPanel::OnCreate() {
    Panel::OnCreate();
    _closeButton->AddListener({this, &SkinInfoPanel::ClosePanel});
    _unlockButton->AddListener({this, &SkinInfoPanel::TryUnlock});
    _upgradeButton->AddListener({this, &SkinInfoPanel::TryUpgrade});
    _buyCardsButton->AddListener({this, &SkinInfoPanel::TryBuyCards});
    _previousSkinButton->AddListener({this, [this] { ChangeCurrentSkin(/*toLeft=*/true); }});
    _nextSkinButton->AddListener({this, [this] { ChangeCurrentSkin(/*toLeft=*/false); }});
    _selectSkinButton->AddListener({this, &SkinInfoPanel::SelectSkin});
    _skinPreviewSwitcher->AddListener({this, &SkinInfoPanel::TrySwitchSkin});
}

// A pack claimed over this screen can pay for the next upgrade.
void SkinInfoPanel::OnStart() {
    // These are the currencies CanExchange works with: the two costs and the diamonds that may
    // fill a gap.
    for (const CurrencyType currency : {CurrencyType::Cards, CurrencyType::Money, CurrencyType::Diamonds}) {
        DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this, currency);
    }
}

void SkinInfoPanel::OnCurrencyUpdated(const ParametersUpdate& /*parameters*/) {
    // A panel that is not visible skips the update; FillInfo reads the balances again when it next
    // runs.
    if (IsVisible()) {
        ShowOffers();
    }
}

void SkinInfoPanel::OnFrame() {
    // Depends on the canvas and not on IsVisible, so the bars are ticked for as long as the canvas
    // is enabled.
    if (IsCanvasEnabled()) {
        _cardsFillSlider->Tick();
        _puzzlesFillSlider->Tick();
    }
}

void SkinInfoPanel::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    ReportSkinSession(kDetailsSession, apps::SessionStatue::Started);
    _uiAnimator->ShowAnimation();
}

void SkinInfoPanel::Hide(bool /*horizontalSwitch*/, int /*direction*/) {
    ReportSkinSession(kDetailsSession, apps::SessionStatue::Completed);
    // Clear is handed over as a callback, not called here, so this function does not itself take
    // the model away while the panel is still leaving.
    HideAfter(*_uiAnimator, {&*_preview, &SkinPreview::Clear});
}

void SkinInfoPanel::FillInfo(const Ref<Product>& product, bool isResetCardsFill, bool isRecreatePreview) {
    // Filling ends a peek. If one was on, the preview holds the next look and must be rebuilt even
    // when the caller passes false, as Upgrade does. The flag has to be cleared before ShowOffers,
    // which reads it to hide buttons and show the lock.
    const bool recreate = std::exchange(_isCurrentlyShowingLockedSkin, false) || isRecreatePreview;
    const bool isAtLastStage = product->GetUpgradeable()->IsOverLastUpgradableConfigLevel();
    _currentProduct = product;

    _stats->Show(*product);
    ShowOffers();
    // Comes after ShowOffers, which has just given both bars their amounts; emptying them then
    // makes them fill up from nothing.
    if (isResetCardsFill) {
        _cardsFillSlider->Empty();
        _puzzlesFillSlider->Empty();
    }
    // ShowOffers has already decided whether this button is active, so the pop-in plays just when
    // there is something to unlock.
    PopInIfShown(*_unlockButton);
    if (recreate) {
        PopInIfShown(*_selectSkinButton);
    }

    // At the last stage there is no further look to peek at.
    _skinPreviewSwitcher->SetInteractable(!isAtLastStage);
    // Runs on each fill at the last stage, not just on the upgrade that reaches it, so both calls
    // here are repeated whenever such a skin is shown.
    if (isAtLastStage) {
        SkinList().RefreshIcons();
        product->InvokeSwitchSkin();
    }
    if (recreate || isAtLastStage) {
        ShowCurrentSkin();
    }
    // After an upgrade, unlock or selection without a peek, the model on show reacts with its
    // animation. At the last stage that is the model ShowCurrentSkin has just made.
    if (!recreate) {
        _preview->PlaySelectedAnimation();
    }
}

void SkinInfoPanel::ShowOffers() {
    const SkinProgress progress(*_currentProduct);
    ShowUpgradeOffer(progress);
    ShowUnlockOffer(progress);
    ShowSelection(progress);
}

// At the highest level the upgrade button stays, dimmed, to say so.
void SkinInfoPanel::ShowUpgradeOffer(const SkinProgress& progress) {
    // False for a locked or finished skin, whatever the card balance, because there is no next
    // level to lack cards for.
    const bool lacksCards = progress.HasNextLevel() && !progress.EnoughCards();
    const bool canPay = CanExchange(progress).has_value();
    const std::string price = progress.isAtMaximum ? "MAX" : std::to_string(progress.price);

    _upgradePanel->SetActive(!progress.isLocked);
    _cardsFillSlider->GetNode().SetActive(!progress.isAtMaximum);
    _cardsFillSlider->Show(progress.currentCards, progress.requireCards);
    // Diamonds may stand in for missing money here, but not for missing cards: with 10 of 10 cards
    // and too little money the ping still shows if diamonds cover the rest, while with 9 of 10 it
    // stays off.
    _cardsPing->SetActive(canPay && !lacksCards);
    // When cards are short the buy button takes this button's place. At the maximum nothing is
    // lacking, so this one stays active, and canPay is false, which dims it.
    _upgradeButton->GetNode().SetActive(!lacksCards && !_isCurrentlyShowingLockedSkin);
    _upgradeButton->SetInteractable(canPay);
    _skinUpgradeCostText->SetText(price);
    _buyCardsButton->GetNode().SetActive(lacksCards);
    _buyCardsButton->SetInteractable(canPay);
    _cardsButtonSkinUpgradeCostText->SetText(price);
}

void SkinInfoPanel::ShowUnlockOffer(const SkinProgress& progress) {
    _unlockPanel->SetActive(progress.isLocked);
    _puzzlesFillSlider->Show(progress.currentPuzzles, progress.requirePuzzles);
    _puzzlesPing->SetActive(progress.CanUnlock());
    _skinPuzzleIcon->SetSprite(SkinExtension::GetSkinData(*_currentProduct->GetUpgradeable()).PuzzleIcon);
    // Hidden during a peek, since the preview then shows a later look and not the one being
    // unlocked.
    _unlockButton->GetNode().SetActive(progress.CanUnlock() && !_isCurrentlyShowingLockedSkin);
}

void SkinInfoPanel::ShowSelection(const SkinProgress& progress) {
    // A locked skin that has all its pieces falls outside both captions and the select button,
    // which leaves the unlock button as its one action.
    const bool lacksPieces = progress.isLocked && !progress.EnoughPuzzles();
    const ProductState state = _currentProduct->State();

    _selectSkinButton->GetNode().SetActive(state == ProductState::Unlocked);
    _selectionStateText->GetNode().SetActive(lacksPieces || state == ProductState::Selected);
    _selectionStateText->SetText(lacksPieces ? "LOCKED" : "SELECTED");
    _lockedStateText->SetActive(lacksPieces && _isCurrentlyShowingLockedSkin);
    _skinLock->SetActive(_isCurrentlyShowingLockedSkin);
}

void SkinInfoPanel::ShowCurrentSkin() {
    const IUpgradeable& skin = *_currentProduct->GetUpgradeable();
    _preview->Show(_isCurrentlyShowingLockedSkin ? SkinExtension::GetLastSkinOfType(skin)
                                                 : SkinExtension::GetSkinOfType(skin),
                   _isCurrentlyShowingLockedSkin);
}

void SkinInfoPanel::TrySwitchSkin() {
    // The flag is flipped first because both calls below read it: one sets the buttons and the
    // lock, the other picks the look to preview.
    _isCurrentlyShowingLockedSkin = !_isCurrentlyShowingLockedSkin;
    ShowOffers();
    ShowCurrentSkin();
}

void SkinInfoPanel::ChangeCurrentSkin(bool toLeft) {
    const IStore& store = StoreExtension::SkinStore();
    const UpgradableType type = _currentProduct->UpgradeableType();
    const UpgradableType neighbour =
        toLeft ? store.GetStoreInfo().GetPreviousProduct(type) : store.GetStoreInfo().GetNextProduct(type);
    // A different skin needs a new model, and its bars should not carry on from the amounts of the
    // previous one.
    FillInfo(StoreExtension::GetProductOfType(store, neighbour), true, true);
}

std::optional<ExchangeInfo> SkinInfoPanel::CanExchange(const SkinProgress& progress) {
    const CurrencyAmounts costs{{CurrencyType::Cards, progress.requireCards}, {CurrencyType::Money, progress.price}};
    ExchangeInfo exchange;
    // HasNextLevel is tested first, so the service is never asked about a locked skin or one at
    // its maximum.
    if (progress.HasNextLevel() && DIContainer::AsSingle<IExchangeService>()->CanExchangeWithMultipleAdditionalPayments(
                                       costs, {CurrencyType::Diamonds}, exchange)) {
        return exchange;
    }
    return std::nullopt;
}

void SkinInfoPanel::TryUpgrade() {
    // One snapshot serves the whole purchase. The card cost has to be read before the upgrade, as
    // the product is a level higher afterwards.
    const SkinProgress progress(*_currentProduct);
    if (!progress.HasNextLevel() || !progress.EnoughCards()) {
        return;
    }
    if (progress.EnoughMoney()) {
        DIContainer::AsSingle<CurrencyInterlayer>()->RemoveCurrency(CurrencyType::Money, progress.price,
                                                                    /*withSave=*/true);
        // Reported before Upgrade runs, so the event carries the level being left: going from 3 to
        // 4 sends 3.
        if (!FingerTutorial::IsTurnOnUpgradeTutorial()) {
            ReportWithLevel("Upgrade", *_currentProduct);
        }
        Upgrade(_currentProduct, progress.requireCards);
    } else if (const std::optional<ExchangeInfo> exchange = CanExchange(progress)) {
        OfferExchange(*exchange);
    }
}

void SkinInfoPanel::TryBuyCards() {
    if (const std::optional<ExchangeInfo> exchange = CanExchange(SkinProgress(*_currentProduct))) {
        Log::Info("{}", exchange->ToString());
        OfferExchange(*exchange);
    }
}

// The exchange takes the cards along with the rest.
void SkinInfoPanel::OfferExchange(ExchangeInfo exchange) {
    // The product is captured because the current one may have changed by the time the window
    // answers; the upgrade then goes to the skin that was paid for, and FillInfo brings it back on
    // screen.
    exchange.Callback = {this, [this, product = _currentProduct] { Upgrade(product, /*cardsToPay=*/0); }};
    DIContainer::AsSingle<IExchangeService>()->CallOpeningExchangeWindow(exchange);
}

// A cardsToPay of 0 means the exchange has already collected them. TryUpgrade passes the real
// count, having taken just the money itself.
void SkinInfoPanel::Upgrade(const Ref<Product>& product, int cardsToPay) {
    product->GetUpgradeable()->MakeUpgrade(1);
    product->InvokeProduct();
    if (cardsToPay > 0) {
        DIContainer::AsSingle<CurrencyInterlayer>()->RemoveCurrency(CurrencyType::Cards, cardsToPay, /*withSave=*/true);
    }
    // Must follow MakeUpgrade so that the new level and stats are written before Pop animates
    // them. The bars and the model are kept.
    FillInfo(product, false, false);
    _stats->Pop();
    _upgradeBurst->Play();
    OnUpgraded();
}

void SkinInfoPanel::TryUnlock() {
    // The state is tested first, so a skin that is already unlocked loses no pieces. RemovePuzzles
    // both takes the pieces and says whether it could, and nothing is unlocked when it fails.
    if (_currentProduct->State() != ProductState::Locked ||
        !_currentProduct->RemovePuzzles(_currentProduct->PiecesRequired())) {
        return;
    }
    const UpgradableType type = _currentProduct->UpgradeableType();
    apps::EventsLogger::CustomEvent("UI:Skin:Unlock:" + EnumName(type));
    DIContainer::AsSingle<SkinStatsInterlayer>()->UnlockSkin(type);
    FillInfo(_currentProduct, true, false);
    _unlockBurst->Play();
}

void SkinInfoPanel::SelectSkin() {
    StoreExtension::SkinStore().SelectProduct(_currentProduct->Name());
    FillInfo(_currentProduct, false, false);
    ReportWithLevel("Select", *_currentProduct);
}

} // namespace quietus
