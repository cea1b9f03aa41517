#pragma once

#include "economy/store/Product.h"
#include "economy/wallets/IMoneyManager.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/ui/events/PointerEvents.h"

namespace quietus {

class CollectionBar;
class Image;
class Text;

// One skin in the collection. While it is locked the card shows its pieces, and from then on the cards toward its next
// upgrade; a ping says that either is ready to be spent.
class SkinCard final : public Component, public IProductUpdated, public ICurrencyUpdated, public IPointerDownHandler {
public:
    Signal<const Ref<Product>&> OnPressedForSelect;
    Signal<int> OnTriggerButtonPing;

    void Describe(FieldVisitor& fields) override;

    void Init(const Ref<Product>& product);
    // The list calls these as it is shown, as it is hidden, and each frame between.
    void Enable();
    void Disable();
    void Tick();
    void RefreshIcon();

    bool HasCardsUpgrade() const;
    bool HasUpgradeMoney() const;
    bool HasPuzzlesUpgrade() const;
    void SetCardsPing(bool shown) { _cardsPing->SetActive(shown); }
    void SetPuzzlesPing(bool shown) { _puzzlesPing->SetActive(shown); }
    void TutorialTriggerOpen() { OnPressedForSelect.Raise(_product); }

    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;
    void OnProductUpdated(const IReadOnlyProduct& product, UpgradableType type) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Refresh();
    void UpdateVisual(bool instantlyChangeSlider);
    void SetIsUnlockedVisual();
    void TryTriggerCardsPing() { SetCardsPing(HasCardsUpgrade() && HasUpgradeMoney()); }
    void TryTriggerPuzzlesPing() { SetPuzzlesPing(HasPuzzlesUpgrade()); }
    void PointOutInTutorial();
    void ResolvePress();

    Ref<Text> _name;
    Ref<Image> _icon;
    Ref<Image> _puzzlesIcon;
    Ref<Image> _cardBackground;
    Color _activatedBG;
    Color _deactivatedBG;
    Ref<CollectionBar> _lockSlider;
    Ref<CollectionBar> _cardsSlider;
    Ref<Node> _maxText;
    Ref<Node> _cardsPing;
    Ref<Node> _puzzlesPing;
    Ref<Node> _skinFingerPoint;
    Ref<Image> _skinTutorialImage;
    float _pressedScaleDestination = 0.9f;
    float _absoluteOffsetForVericalSlide = 0.01f; // of the screen's height; a longer travel is a scroll

    Ref<Product> _product;
    bool _isPressedOnButtonForSelect = false;
    float _startPressYPos = 0.f; // pixels
};

} // namespace quietus
