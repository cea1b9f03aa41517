/*
 * Runs what follows the opening of a box: the list of rewards, then spins for a video or diamonds,
 * and the way out. A subclass calls ResetOffer, then ShowRewardsList, whose callback
 * OfferSpinsOrClose chooses between the spin buttons and a centred close button. Each spin goes
 * through StartSpin, which withdraws the buttons, and FinishSpin, which offers again until no tile
 * is left. _isBusy and _spinPanel are the shared state that CanSpin judges by.
 */
#include "ui/meta/boxes/BoxRewardsPanel.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/slots/BoxSlotView.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "services/analytics/EventsLogger.h"
#include "ui/meta/boxes/RewardsSpinPanel.h"
#include "ui/meta/rewards/RewardsPanel.h"
#include "ui/screens/widgets/GrowIn.h"

#include <fmt/format.h>

namespace quietus {
namespace {

constexpr float kListFadeSeconds = 0.5f;

} // namespace

void BoxRewardsPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _rewardsPanel, _closePanelButton, _adsSpin, _diamondsSpin, _freeSpinButton, _adsSpinLayout,
             _diamondsSpinLayout, _freeSpinButtonLayout, _spinBoxType, _diamondsToSpin);
    fields.Needs<CanvasGroup>(_rewardsPanel); // fades the list in
}

void BoxRewardsPanel::OnCreate() {
    Panel::OnCreate();
    _closePanelButton->AddListener({this, &BoxRewardsPanel::ClosePanel});
    _adsSpin->AddListener({this, &BoxRewardsPanel::AdsSpin});
    _diamondsSpin->AddListener({this, &BoxRewardsPanel::DiamondsSpin});
    _freeSpinButton->AddListener({this, [this] { StartSpin("FreeSpin"); }});
    // Read before anything moves the button; ResetOffer returns it here after an earlier showing
    // has centred it.
    _defaultClosePosition = _closePanelButton->GetNode().LocalPosition().x;
    DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this, CurrencyType::Diamonds);
}

// Only stores the data. ResetOffer looks up the box by this type, so the call has to come before
// the showing starts.
void BoxRewardsPanel::InitRewards(BoxType boxType, std::vector<PairCountRewardable> changeableRewards,
                                  std::vector<PureRewardInfo> notChangeableRewards) {
    _currentLootboxType = boxType;
    _changeableRewards = std::move(changeableRewards);
    _notChangableRewards = std::move(notChangeableRewards);
}

// The currency needs no check, as the panel subscribes to diamonds alone.
void BoxRewardsPanel::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    _diamondsSpin->SetInteractable(parameters.total >= _diamondsToSpin);
}

void BoxRewardsPanel::ResetOffer(bool allowsSpins) {
    _isShowSpin = allowsSpins && DIContainer::AsSingle<IBoxSlot>()->GroupOf(_currentLootboxType).GetBox().HasSpins();
    // Until ShowRewardsList fetches a new panel, CanSpin is false, so no spin can run on the tiles
    // of an earlier box.
    _spinPanel = nullptr;
    _rollingAmount = 0;
    _isBusy = false;
    // The subscription reports changes only, so the state at the start is worked out from the
    // balance.
    _diamondsSpin->SetInteractable(
        DIContainer::AsSingle<CurrencyInterlayer>()->HasCurrencyAmount(CurrencyType::Diamonds, _diamondsToSpin));

    HideButtons();
    MoveCloseButton(_defaultClosePosition);
    _rewardsPanel->GetNode().SetActive(true);
    _rewardsPanel->GetComponent<CanvasGroup>()->SetAlpha(0.f);
}

void BoxRewardsPanel::ShowRewardsList(bool isShowFlyingIcons) {
    const bool isSpecial = RewardsExtentions::IsBoxSpecial(_currentLootboxType);
    // The rewards are already the player's, hence isClaim is false: the list displays them and
    // must not grant them again.
    _rewardsPanel->ShowRewards({_changeableRewards, _notChangableRewards, isSpecial},
                               {this, &BoxRewardsPanel::OfferSpinsOrClose}, /*isClaim=*/false);
    if (_isShowSpin) {
        _spinPanel = _rewardsPanel->ActivateSpin(_spinBoxType, isShowFlyingIcons);
    }
}

// Expects the zero alpha that ResetOffer sets. At 60 frames a second each step adds about 0.033,
// so the fade takes some 30 frames; a list already opaque ends it at once.
Routine BoxRewardsPanel::FadeListIn() {
    const Ref<CanvasGroup> list = _rewardsPanel->GetComponent<CanvasGroup>();
    while (list->Alpha() < 1.f) {
        list->SetAlpha(list->Alpha() + Time::DeltaTime() / kListFadeSeconds);
        AWAIT(NextFrame{});
    }
}

void BoxRewardsPanel::OfferClose() {
    if (!_isBusy) {
        _closePanelButton->GetNode().SetActive(true);
    }
}

void BoxRewardsPanel::OfferSpinsOrClose() {
    if (_isBusy) {
        return;
    }
    // Covers a box without spins as well as one whose tiles have all been won.
    if (!CanSpin()) {
        SetClosePanelAsDefault();
        return;
    }
    // HideButtons switches off the layouts and not the spin buttons, so the layouts have to come
    // back before the buttons grow in.
    _adsSpinLayout->SetActive(true);
    _diamondsSpinLayout->SetActive(true);
    GrowIn(*_adsSpin);
    GrowIn(*_diamondsSpin);
}

void BoxRewardsPanel::SetClosePanelAsDefault() {
    GrowIn(*_closePanelButton);
    MoveCloseButton(0.f);
}

void BoxRewardsPanel::WithdrawOffer() {
    _isBusy = true;
    HideButtons();
}

void BoxRewardsPanel::HideButtons() {
    _closePanelButton->GetNode().SetActive(false);
    _adsSpinLayout->SetActive(false);
    _diamondsSpinLayout->SetActive(false);
    _freeSpinButtonLayout->SetActive(false);
}

void BoxRewardsPanel::MoveCloseButton(float x) {
    Node& button = _closePanelButton->GetNode();
    button.SetLocalPosition({x, button.LocalPosition().y, button.LocalPosition().z});
}

bool BoxRewardsPanel::CanSpin() const {
    // The panel is null when the box has no spins or the list is not up yet, so it is tested
    // before its tiles are counted.
    return !_isBusy && _spinPanel && _spinPanel->GetLeftFreeSpins() > 0;
}

void BoxRewardsPanel::AdsSpin() {
    // The spin hangs on the callback, so tapping the button does not start one by itself.
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::AdsSpin, {this, [this] { StartSpin("AdsSpin"); }});
}

void BoxRewardsPanel::DiamondsSpin() {
    const Ref<CurrencyInterlayer> wallets = DIContainer::AsSingle<CurrencyInterlayer>();
    // CanSpin is asked before the payment, so diamonds are not taken when no spin could follow.
    if (CanSpin() && wallets->RemoveCurrency(CurrencyType::Diamonds, _diamondsToSpin, /*withSave=*/true)) {
        StartSpin("DiamondsSpin");
    }
}

void BoxRewardsPanel::StartSpin(std::string_view payment) {
    if (!CanSpin()) {
        return;
    }
    // Goes first so that no button can be pressed, or offered again, while the spinner runs.
    WithdrawOffer();
    // The count is raised before use, so the first diamond spin of a showing ends in
    // DiamondsSpin:1.
    apps::EventsLogger::CustomEvent(fmt::format("{}:{}:{}", _spinEventPrefix, payment, ++_rollingAmount));
    _spinPanel->StartPin({this, &BoxRewardsPanel::FinishSpin});
}

void BoxRewardsPanel::FinishSpin() {
    // Has to be cleared first: while it is set, OfferSpinsOrClose returns without offering
    // anything.
    _isBusy = false;
    OfferSpinsOrClose();
    // Leaving is possible again after every spin. With tiles left the button keeps its authored
    // place beside the offer; after the last one it has been centred.
    GrowIn(*_closePanelButton);
}

} // namespace quietus
