/*
 * Presents one skin in the list and keeps it up to date. Init() binds the product and subscribes
 * to its changes and to the card currency; both handlers lead to Refresh(), which redraws the card
 * and asks the tab bar to check its mark. Enable() and Disable() prepare the card as the list
 * comes and goes, and Tick() moves the bars, scales the card and waits for a press to end.
 */
#include "ui/meta/skins/SkinCard.h"

#include "core/container/DIContainer.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/SkinData.h"
#include "flow/services/VibrationManager.h"
#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/meta/skins/CollectionBar.h"
#include "ui/meta/skins/SkinProgress.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

constexpr int kTutorialCardStep = 4;
constexpr float kLockedAlpha = 0.7f;
constexpr float kCardScaleSpeed = 15.f; // per second

} // namespace

void SkinCard::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _name, _icon, _puzzlesIcon, _cardBackground, _activatedBG, _deactivatedBG, _lockSlider,
             _cardsSlider, _maxText, _cardsPing, _puzzlesPing, _skinFingerPoint, _skinTutorialImage,
             _pressedScaleDestination, _absoluteOffsetForVericalSlide);
}

void SkinCard::Init(const Ref<Product>& product) {
    // Stored first, because the icon, the visuals and the later handlers all read it.
    _product = product;
    GetNode().SetName(EnumName(product->UpgradeableType()));
    _name->SetText(product->Name());
    RefreshIcon();
    _puzzlesIcon->SetSprite(SkinExtension::GetSkinData(*product->GetUpgradeable()).PuzzleIcon);
    // Settled at once, so the bars don't ease in from their old values when the card is first
    // filled.
    UpdateVisual(/*instantlyChangeSlider=*/true);
    Disable();
    DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this, CurrencyType::Cards);
    product->OnProductUpdated().Subscribe(this);
}

void SkinCard::Enable() {
    _isPressedOnButtonForSelect = false; // a touch that came as the list left was never resolved
    SetIsUnlockedVisual();
    TryTriggerCardsPing();
    TryTriggerPuzzlesPing();
    // Only the Agent's card carries the finger, so the list never has several cards asking for it.
    if (_product->UpgradeableType() == UpgradableType::Agent && FingerTutorial::IsTurnOnUpgradeTutorial()) {
        PointOutInTutorial();
    }
}

void SkinCard::Disable() {
    // Leaves the card at its pressed size, from which Tick() grows it back to full size when the
    // list shows again.
    GetNode().SetLocalScale(_pressedScaleDestination);
}

void SkinCard::PointOutInTutorial() {
    FingerTutorial::ActivateTutorial(_skinTutorialImage, _skinFingerPoint,
                                     {this, [this] {
                                          TutorialTriggerOpen();
                                          FingerTutorial::TrackSkinUpgradeTutorial(kTutorialCardStep);
                                      }});
}

void SkinCard::RefreshIcon() {
    _icon->SetSprite(SkinExtension::GetSkinData(*_product->GetUpgradeable()).SkinPanelIcon);
}

// Looks at cards alone; whether the money suffices is a separate question for HasUpgradeMoney().
bool SkinCard::HasCardsUpgrade() const {
    const SkinProgress progress(*_product);
    return progress.HasNextLevel() && progress.EnoughCards();
}

bool SkinCard::HasUpgradeMoney() const {
    return SkinProgress(*_product).EnoughMoney();
}

bool SkinCard::HasPuzzlesUpgrade() const {
    return SkinProgress(*_product).CanUnlock();
}

void SkinCard::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    // A locked skin ignores new cards here and is redrawn when its product changes.
    if (parameters.currency == CurrencyType::Cards && _product->State() != ProductState::Locked) {
        Refresh();
    }
}

void SkinCard::OnProductUpdated(const IReadOnlyProduct& /*product*/, UpgradableType type) {
    if (type == _product->UpgradeableType()) {
        Refresh();
    }
}

void SkinCard::Refresh() {
    UpdateVisual(/*instantlyChangeSlider=*/false);
    SetIsUnlockedVisual();
    TryTriggerCardsPing();
    TryTriggerPuzzlesPing();
    // Raised last, when the card's own pings are up to date.
    OnTriggerButtonPing.Raise(ButtonsLayout::kSkinsTab);
}

void SkinCard::UpdateVisual(bool instantlyChangeSlider) {
    const SkinProgress progress(*_product);
    // Both bars get their values even while hidden, so the one that appears after an unlock
    // already has its share.
    _cardsSlider->Show(progress.currentCards, progress.requireCards);
    _lockSlider->Show(progress.currentPuzzles, progress.requirePuzzles);
    if (instantlyChangeSlider) {
        _cardsSlider->Settle();
        _lockSlider->Settle();
    }
    _cardBackground->SetTint(progress.isLocked ? _deactivatedBG : _activatedBG);
    _lockSlider->GetNode().SetActive(progress.isLocked);
    _cardsSlider->GetNode().SetActive(progress.HasNextLevel());
    _maxText->SetActive(!progress.isLocked && progress.isAtMaximum);
}

void SkinCard::SetIsUnlockedVisual() {
    const float alpha = _product->State() == ProductState::Locked ? kLockedAlpha : 1.f;
    _name->SetAlpha(alpha);
    _icon->SetAlpha(alpha);
}

void SkinCard::OnPointerDown(const PointerEvent& event) {
    _isPressedOnButtonForSelect = true;
    _startPressYPos = event.position.y;
}

void SkinCard::Tick() {
    _cardsSlider->Tick();
    _lockSlider->Tick();
    const float scale = _isPressedOnButtonForSelect ? _pressedScaleDestination : 1.f;
    // At 60 frames a second each frame covers a quarter of what is left: 15 / 60 = 0.25.
    GetNode().SetLocalScale(Lerp(GetNode().LocalScale(), Vec3(scale), kCardScaleSpeed * Time::DeltaTime()));
    // The release is polled instead of awaited as an event on the card, so a press ends wherever
    // the pointer has gone.
    if (_isPressedOnButtonForSelect && Input::PointerReleased()) {
        ResolvePress();
    }
}

void SkinCard::ResolvePress() {
    // Cleared before the signal, so a listener that hides the list doesn't leave the card pressed.
    _isPressedOnButtonForSelect = false;
    // Tells a tap from a scroll by vertical travel as a share of the screen height, so the limit
    // suits any resolution. A move of 48 on a height of 2400 is 0.02, and it selects the skin only
    // if the limit is at least that. Sideways travel is ignored.
    const float travel = std::abs(Input::PointerPosition().y - _startPressYPos) / Surface::Size().y;
    if (travel <= _absoluteOffsetForVericalSlide) {
        DIContainer::AsSingle<VibrationManager>()->ButtonsDefault();
        OnPressedForSelect.Raise(_product);
    }
}

} // namespace quietus
