#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "ui/screens/panels/Panel.h"

#include <optional>

namespace quietus {

class ButtonWrapper;
class CollectionBar;
class Image;
class Product;
class SkinListPanel;
class SkinPreview;
class SkinStatsView;
class SparkleBurst;
class Text;
struct ExchangeInfo;
struct SkinProgress;

// The details of one skin, where it is unlocked with its pieces, upgraded with cards and money, and selected. Diamonds
// can cover a shortfall. The menu and the screen before a level each have one.
class SkinInfoPanel : public Panel, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    // With `isResetCardsFill` the bar fills from nothing; with `isRecreatePreview` the model is made anew.
    void FillInfo(const Ref<Product>& product, bool isResetCardsFill, bool isRecreatePreview);

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;
    virtual void ClosePanel() = 0;

    void TryUpgrade();
    void TryBuyCards();
    void TryUnlock();
    void SelectSkin();
    // Peeks at the skin's next look, or stops peeking.
    void TrySwitchSkin();
    void ChangeCurrentSkin(bool toLeft);

    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

protected:
    virtual SkinListPanel& SkinList() const = 0;
    virtual void OnUpgraded() {}

    Ref<Product> _currentProduct;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowOffers();
    void ShowUpgradeOffer(const SkinProgress& progress);
    void ShowUnlockOffer(const SkinProgress& progress);
    void ShowSelection(const SkinProgress& progress);
    void ShowCurrentSkin();

    // How the next upgrade would be paid; none when even diamonds cannot cover it.
    static std::optional<ExchangeInfo> CanExchange(const SkinProgress& progress);
    void OfferExchange(ExchangeInfo exchange);
    void Upgrade(const Ref<Product>& product, int cardsToPay);

    Ref<SkinStatsView> _stats;
    Ref<SkinPreview> _preview;
    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<ButtonWrapper> _closeButton;
    Ref<ButtonWrapper> _previousSkinButton;
    Ref<ButtonWrapper> _nextSkinButton;

    Ref<Node> _upgradePanel;
    Ref<CollectionBar> _cardsFillSlider;
    Ref<Node> _cardsPing;
    Ref<ButtonWrapper> _upgradeButton;
    Ref<Text> _skinUpgradeCostText;
    Ref<ButtonWrapper> _buyCardsButton;
    Ref<Text> _cardsButtonSkinUpgradeCostText;
    Ref<SparkleBurst> _upgradeBurst;

    Ref<Node> _unlockPanel;
    Ref<CollectionBar> _puzzlesFillSlider;
    Ref<Node> _puzzlesPing;
    Ref<Image> _skinPuzzleIcon;
    Ref<ButtonWrapper> _unlockButton;
    Ref<SparkleBurst> _unlockBurst;

    Ref<ButtonWrapper> _selectSkinButton;
    Ref<Text> _selectionStateText;
    Ref<ButtonWrapper> _skinPreviewSwitcher;
    Ref<Node> _lockedStateText;
    Ref<Node> _skinLock;

    bool _isCurrentlyShowingLockedSkin = false; // the preview shows the next look
};

} // namespace quietus
