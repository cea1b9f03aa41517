/*
 * Runs the interface that scenes share: currency counters, box opening, notices, start-up offers
 * and the blocker that stops touches. The blocker's state comes from two lists, its holders and
 * the popups opened during a hold; each change to either, and each frame, goes through
 * ShowBlockerWhileHeld, which also updates the tutorial finger. Offers run as one routine that
 * takes a hold on the blocker, fades a background in, presents the offers one after another and
 * lets go at the end. Init must have stored the configs before that routine creates an offer.
 */
#include "ui/screens/canvases/MetaCanvas.h"

#include "core/container/DIContainer.h"
#include "economy/offers/OffersResolver.h"
#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Joystick.h"
#include "ui/meta/boxes/BoxOpenPanel.h"
#include "ui/meta/rewards/FlyingRewardsPanel.h"
#include "ui/screens/hud/TotalCoinsText.h"
#include "ui/screens/popups/LevelRefusedPanel.h"
#include "ui/screens/popups/NotSavingPanel.h"
#include "ui/screens/popups/RateUsPanel.h"
#include "ui/screens/shop/LimitedSkinOffer.h"
#include "ui/screens/shop/VipView.h"
#include "ui/screens/tutorial/FingerTutorial.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kOfferTransitionSeconds = 0.3f;

// A first test on the prototype alone, so that the sequence does not start when everything is
// bought. CreateOffer decides again for each entry, with stricter rules for the limited offer, and
// may still return null.
bool IsStillToBuy(const Template<ClosableOffer>& offer) {
    const OffersResolver& rules = *DIContainer::AsSingle<OffersResolver>();
    const Node& prototype = offer.PrototypeNode();
    return (prototype.GetComponent<VipView>() && !rules.IsHaveVip()) ||
           (prototype.GetComponent<LimitedSkinOffer>() && !rules.LimitedOfferBought());
}

} // namespace

void MetaCanvas::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _moneyPanel, _diamondsPanel, _likesPanel, _moneyPoint, _diamondsPoint, _flyingRewardsPanel,
             _boxOpenPanel, _rateUs, _notSaving, _levelRefused, _joystick, _raycastsBlocker, _allPanels,
             _mostUpperPanel, _offersPanel, _offersToShowOnStartup, _offersBG, _offersBGAlpha);
}

void MetaCanvas::Inject() {
    DIContainer::RegisterAsSingle<MetaCanvas>(this);
    // Registered a second time under the interface, so that code which hands out rewards can reach
    // this canvas without knowing its class.
    DIContainer::RegisterAsSingle<IRewardsPresenter>(this);
}

void MetaCanvas::OnStart() {
    for (const Ref<TotalCoinsText>& counter : {_moneyPanel, _diamondsPanel, _likesPanel}) {
        counter->Init();
    }
    // Saves fail from the start in a folder that cannot be written to, and this canvas comes with the menu.
    Storage::OnSaveFailed().Connect(this, [this] { _notSaving->Announce(Storage::Folder()); });
    Storage::OnCaughtUp().Connect(this, [this] { _notSaving->Withdraw(); });
    // A save that failed before the connection above raised its signal unheard, so the pending
    // state is asked for once.
    if (Storage::IsAnySavePending()) {
        _notSaving->Announce(Storage::Folder());
    }
}

void MetaCanvas::OnFrame() {
    // Checked each frame because a holder or popup can be destroyed without letting go, and
    // nothing else would then lift the blocker.
    ShowBlockerWhileHeld();
}

void MetaCanvas::Init(const Configs& configs) {
    _configs = configs;
    GetNode().SetActive(true);
    SetActiveMetaPanel(true);
    SpawnQueuedRewards();
}

void MetaCanvas::SetActiveMetaPanel(bool active) {
    _allPanels->SetActive(active);
}

void MetaCanvas::SetActiveMoneyPanel(bool active) {
    _moneyPanel->GetNode().SetActive(active);
}

void MetaCanvas::SetActiveDiamondsPanel(bool active) {
    _diamondsPanel->GetNode().SetActive(active);
}

void MetaCanvas::SetActiveLikesPanel(bool active) {
    _likesPanel->GetNode().SetActive(active);
}

void MetaCanvas::ShowMoneyWith(CurrencyType second) {
    SetActiveMoneyPanel(true);
    SetActiveDiamondsPanel(second == CurrencyType::Diamonds);
    SetActiveLikesPanel(second == CurrencyType::Likes);
}

void MetaCanvas::SetActiveJoystick(bool active) {
    // The joystick's parent node is switched along with the component, so whatever else sits under
    // that parent appears and disappears too.
    _joystick->GetNode().Parent()->SetActive(active);
    _joystick->SetEnabled(active);
}

void MetaCanvas::SetActiveUIBlocker(const Owner& holder, bool active) {
    // Erasing first keeps one entry for each holder: taking the hold twice and letting go once
    // leaves it free. It also makes letting go without a hold harmless.
    std::erase(_blockerHolders, holder);
    if (active) {
        _blockerHolders.push_back(holder);
    }
    ShowBlockerWhileHeld();
}

void MetaCanvas::SetPopupOpen(const Owner& popup, bool open) {
    std::erase(_popupsOverBlocker, popup);
    // A popup opened while nobody holds the blocker is not recorded, so a hold that begins later
    // covers it.
    if (open && !_blockerHolders.empty()) {
        _popupsOverBlocker.push_back(popup);
    }
    ShowBlockerWhileHeld();
}

// Once nobody holds it, the popups that it made way for came before whatever holds it next.
void MetaCanvas::ShowBlockerWhileHeld() {
    const auto isGone = [](const Owner& owner) { return !owner.IsAlive(); };
    std::erase_if(_blockerHolders, isGone);
    std::erase_if(_popupsOverBlocker, isGone);
    // Example: A holds, popup P opens and the blocker makes way. A lets go while P is open, and P
    // is forgotten here. When B then takes a hold, the blocker covers P.
    if (_blockerHolders.empty()) {
        _popupsOverBlocker.clear();
    }
    _raycastsBlocker->SetActive(!_blockerHolders.empty() && !IsMakingWay());
    // Must follow the changes above, since the finger makes way by the same two lists.
    FingerTutorial::Update();
}

void MetaCanvas::SetActiveOpenBoxesPanel(bool active) {
    if (active) {
        _boxOpenPanel->Show();
    } else {
        // Rewards that were queued while the box was open start to fly as it closes.
        SpawnQueuedRewards();
        _boxOpenPanel->Hide();
    }
}

void MetaCanvas::ShowOpenedBox(BoxType type, const std::vector<PairCountRewardable>& rewards,
                               const std::vector<PureRewardInfo>& records) {
    // The contents are set before the panel is shown.
    _boxOpenPanel->InitRewards(type, rewards, records);
    SetActiveOpenBoxesPanel(true);
}

void MetaCanvas::SpawnQueuedRewards() {
    _flyingRewardsPanel->TrySpawnSavedData(/*isDecreaseCurrenciesAmount=*/false);
}

void MetaCanvas::ShowRateUsPanel(Callback<> continuation) {
    // Signed before showing, so that the continuation is in place by the time the panel can be
    // closed.
    _rateUs->SignOnClose(std::move(continuation));
    _rateUs->Show();
}

void MetaCanvas::ShowOffersSequence() {
    if (std::ranges::any_of(_offersToShowOnStartup, IsStillToBuy)) {
        StartRoutine(OffersSequence());
    }
}

void MetaCanvas::ShowLevelRefused(std::string_view reason) const {
    _levelRefused->Announce(reason);
}

Routine MetaCanvas::OffersSequence() {
    // The canvas holds the blocker under its own name for the whole sequence, so holds taken by
    // others meanwhile are not affected by its release.
    SetActiveUIBlocker(this, true);
    _offersBG->GetNode().SetActive(true);
    AWAIT(FadeOffersBackground(0.f, _offersBGAlpha));
    for (const Template<ClosableOffer>& entry : _offersToShowOnStartup) {
        // Each offer is created only when its turn comes, so its rules are checked after the
        // earlier ones have closed. Entries that are not on are skipped.
        if (const Ref<ClosableOffer> offer = CreateOffer(entry)) {
            AWAIT(PresentOffer(offer));
        }
    }
    AWAIT(FadeOffersBackground(_offersBGAlpha, 0.f));
    _offersBG->GetNode().SetActive(false);
    SetActiveUIBlocker(this, false);
}

Routine MetaCanvas::FadeOffersBackground(float from, float to) {
    for (float t = 0.f; t < 1.f;) {
        // With frames of 0.15 s, t goes 0.5, then 1, and the loop ends after two steps; fading
        // from 0 to 0.3 sets 0.15, then 0.3. As t is tested before it grows, the last step always
        // reaches the end value.
        t += Time::DeltaTime() / kOfferTransitionSeconds;
        _offersBG->SetAlpha(Lerp(from, to, t));
        AWAIT(NextFrame{});
    }
}

Ref<ClosableOffer> MetaCanvas::CreateOffer(const Template<ClosableOffer>& offer) const {
    const OffersResolver& rules = *DIContainer::AsSingle<OffersResolver>();
    const Node& prototype = offer.PrototypeNode();
    // The kind of offer is told by the component on its prototype, before anything is
    // instantiated.
    if (prototype.GetComponent<VipView>() && !rules.IsHaveVip()) {
        const Ref<VipView> vip = offer.As<VipView>().Instantiate(_offersPanel);
        vip->Init(_configs->InAppsConfigs);
        return vip;
    }
    if (prototype.GetComponent<LimitedSkinOffer>() && rules.IsLimitedOfferEnable()) {
        const Ref<LimitedSkinOffer> limited = offer.As<LimitedSkinOffer>().Instantiate(_offersPanel);
        limited->Init(_configs->InAppsConfigs, rules.FirstDayEven(), /*isActive=*/true, rules.TimeCounter());
        // Whether the offer is on today is known only after Init, so an instance exists by now and
        // has to be destroyed if it is refused.
        if (limited->IsActiveByDay()) {
            return limited;
        }
        limited->GetNode().Destroy();
    }
    return nullptr;
}

// An offer deactivates itself when it is closed, and also when it runs out while open.
Routine MetaCanvas::PresentOffer(Ref<ClosableOffer> offer) {
    Node& node = offer->GetNode();
    offer->ShowClosableInfo();
    node.SetLocalPosition(Vec3(0.f));
    node.SetLocalScale(0.f);
    // Grows from the zero scale set above; OutBack overshoots full size a little before settling.
    Tweens::Scale(node, 1.f, kOfferTransitionSeconds).SetEase(Ease::OutBack);
    AWAIT(Until{[&node] { return !node.IsActive(); }});
    node.Destroy();
}

} // namespace quietus
