/*
 * Collects a star rating and pays diamonds for it. Each `RateStar` raises its index, from which
 * the panel lights the row and remembers the pick. The rate button, or a tap on the last star,
 * ends in `CallRate`, which pays, may open the store page, and hides the panel.
 */
#include "ui/screens/popups/RateUsPanel.h"

#include "core/container/DIContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

constexpr int kRatingDiamonds = 25;
// These are indices from zero, so 3 lights four stars.
constexpr int kPreselectedStar = 3;
constexpr int kLowestGoodStar = 3;
constexpr int kLastStar = 4;

// The setting is the address up to the application's identifier. A build that is in no store has none.
void OpenStorePage() {
    if (const std::string store = Settings::Text("storePageUrl", ""); !store.empty()) {
        Device::OpenUrl(store + Device::App().identifier);
    }
}

} // namespace

void RateStar::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _button, _activeIcon, _notActiveButton);
}

void RateStar::Init(int buttonID) {
    _button->AddListener({this, [this, buttonID] { OnButtonPressed.Raise(buttonID); }});
}

void RateStar::SetActive(bool value) {
    _activeIcon->SetActive(value);
    _notActiveButton->SetActive(!value);
}

void RateUsPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _uiAnimator, _closeButton, _rateButton, _stars);
}

void RateUsPanel::OnCreate() {
    Panel::OnCreate();
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->Init(i);
        _stars[i]->OnButtonPressed.Connect(this, &RateUsPanel::UpdateStarsSelection);
    }
    _rateButton->AddListener({this, &RateUsPanel::CallRate});
    _closeButton->AddListener({this, &RateUsPanel::Close});
    // The flag is set after this call, so that a preselection, even of the last star, cannot rate
    // by itself.
    UpdateStarsSelection(kPreselectedStar);
    _isInitStarsUpdated = true;
}

void RateUsPanel::Show(bool /*horizontalSwitch*/, int /*direction*/) {
    Panel::Show();
    _uiAnimator->ShowAnimation();
}

void RateUsPanel::Hide(bool /*horizontalSwitch*/, int /*direction*/) {
    // The callback is taken out of its field before it runs, so a later hide does not run it
    // again.
    HideAfter(*_uiAnimator, {this, [this] { std::exchange(_callbackEvent, {})(); }});
}

void RateUsPanel::UpdateStarsSelection(int id) {
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->SetActive(i <= id);
    }
    // Stored before `CallRate`, which decides by it whether to open the store page.
    _pickedStars = id;
    if (id == kLastStar && _isInitStarsUpdated) {
        CallRate();
    }
}

void RateUsPanel::CallRate() {
    // Paid for a low rating too, and without knowing whether the player goes on to rate in the
    // store.
    AddCurrency();
    if (_pickedStars >= kLowestGoodStar) {
        OpenStorePage();
    }
    Hide();
}

void RateUsPanel::AddCurrency() {
    // Without a wallet in the container nothing is paid, but the rating still goes through.
    if (const Ref<CurrencyInterlayer> currencies = DIContainer::AsSingle<CurrencyInterlayer>()) {
        currencies->AddCurrency(CurrencyType::Diamonds, kRatingDiamonds, /*withSave=*/true);
    }
}

} // namespace quietus
