/*
 * Runs the ability offer from entrance to exit. `Show` chooses between heals and a roll, then
 * starts `Generate`, which brings the panel in, flips random faces, settles the cards and grows
 * the buttons. The real offers are fixed before the first flip, so the roll is only for show.
 * Cards report back through `OnSlotBought`, and that path and the close button both end in
 * `Close`, which stops the routine and returns to the gameplay menu.
 */
#include "ui/meta/abilities/AbilitiesPanel.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "economy/wallets/ShortCount.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/AbilititesShopConfigs.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/object/EnumNames.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/abilities/AbilitiesSystem.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "services/analytics/EventsLogger.h"
#include "ui/meta/abilities/Slot.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/hud/TotalCoinsText.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/GrowIn.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

constexpr std::array kHealOffers{AbilityType::HealStrong, AbilityType::HealStrong, AbilityType::Armor};
constexpr std::size_t kThirdCard = 2;
constexpr float kEntranceDelay = 0.1f; // seconds
constexpr std::string_view kRollSound = "AbilityRoll";

} // namespace

void AbilitiesPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _configs, _slots, _armorHealPanelSlot, _topBottomAnimator, _closeButton, _rewardButton,
             _rewardByAdsText, _isSlotsHaveButtons, _timeBeforeShowContinueIfContainsReward, _rewardResourceIcon,
             _currencyType, _likesCounter);
    // `StartRoll` and `Settle` index the cards with `at`, which throws if there are fewer than
    // three.
    fields.Needs(_slots, std::tuple_size_v<Offers>); // a card for each offer
    fields.MustName(_currencyType);
}

void AbilitiesPanel::OnStart() {
    _likesCounter->Init();
    _closeButton->AddListener({this, &AbilitiesPanel::Close});
    _rewardButton->AddListener({this, &AbilitiesPanel::TryShowReward});
    _rewardByAdsText->SetText("+" + ShortCount(_configs->MoneyByAbilitiesReward));
    _rewardResourceIcon->SetSprite(
        DIContainer::AsSingle<CurrencyInterlayer>()->GetMoneyManagerByCurrencyType(_currencyType)->Icon());

    // A copy, so the armour card is wired like the others without joining `_slots`, which the roll
    // runs over and the count is taken from.
    std::vector<Ref<Slot>> cards = _slots;
    cards.push_back(_armorHealPanelSlot);
    for (const Ref<Slot>& card : cards) {
        card->OnSlotBought.Connect(this, &AbilitiesPanel::TryClosePanelAfterBuyingAbility);
        card->Init(_isSlotsHaveButtons, _currencyType);
    }
}

void AbilitiesPanel::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    // Set again on each showing, because a granted reward or a free offer switches the button off.
    _rewardButton->GetNode().SetActive(_isSlotsHaveButtons);
    _isHealPanel = DIContainer::AsSingle<AbilitiesSystem>()->IsProposeHealToPlayer();
    _slots.at(kThirdCard)->GetNode().SetActive(!_isHealPanel);
    _armorHealPanelSlot->GetNode().SetActive(_isHealPanel);
    // The handle is kept so that `Close` can stop the routine part-way.
    _generation = StartRoutine(Generate());
}

void AbilitiesPanel::Hide(bool /*horizontalSwitch*/, int /*direction*/) {
    HideAfter(*_topBottomAnimator);
}

Routine AbilitiesPanel::Generate() {
    // Both buttons stay at zero size until `ShowButtons` grows them.
    _rewardButton->GetNode().SetLocalScale(0.f);
    _closeButton->GetNode().SetLocalScale(0.f);
    // Counts down from the number of cards, so it holds what is left, not what was bought. The
    // armour card replaces the third one, so the number also fits the heals.
    _boughtSlots = static_cast<int>(_slots.size());
    _topBottomAnimator->HideInstantly();
    AWAIT(Seconds{kEntranceDelay});

    _topBottomAnimator->ShowAnimation();
    // Must be tested before `EndRoll`, which sets the preference that makes this false.
    if (IsFreeOfferDue()) {
        _rewardButton->GetNode().SetActive(false);
        for (const Ref<Slot>& card : _slots) {
            card->SetFree(true);
        }
    }
    const Offers offers = _isHealPanel ? kHealOffers : DIContainer::AsSingle<AbilitiesSystem>()->GenerateAbilitites();
    if (!_isHealPanel) {
        StartRoll(offers);
        // `RandomizationSpeed` is the pause after each flip, so a larger value is slower: 10 flips
        // at 0.1 take about one second.
        for (int step = 0; step < _configs->Randoms; ++step) {
            ShowRandomFaces();
            AWAIT(Seconds{_configs->RandomizationSpeed});
        }
    }
    EndRoll();
    Settle(offers);
    ShowButtons();
}

bool AbilitiesPanel::IsFreeOfferDue() const {
    // The level must match exactly, so an offer not shown on that level is not caught up on a
    // later one.
    return _configs->LevelIDOfFreeAbilities == DIContainer::AsSingle<ILevelsData>()->GlobalLevelID() &&
           Preferences::GetInt(PrefsContainer::IS_SHOWED_ABILITIES_FOR_FREE) == 0;
}

void AbilitiesPanel::StartRoll(const Offers& offers) {
    for (std::size_t card = 0; card < offers.size(); ++card) {
        _slots.at(card)->DeactivateButtons();
        // Holds until `Settle` allows buying again, once the card shows its real offer.
        _slots.at(card)->SetIsCanBuy(false);
        apps::EventsLogger::CustomEvent(
            fmt::format("Ability:ShowBy{}:{}", card == kThirdCard ? "Reward" : "Money", EnumName(offers[card])));
    }
    DIContainer::AsSingle<IAudioManager>()->PlaySound(kRollSound);
}

void AbilitiesPanel::ShowRandomFaces() {
    std::vector<AbilityType> types = EnumValues<AbilityType>();
    // `None` is not an ability to show. Each card then picks for itself, so two may show the same
    // face.
    std::erase(types, AbilityType::None);
    for (const Ref<Slot>& card : _slots) {
        card->SetView(DIContainer::AsSingle<AbilitiesSystem>()->GetAbilityInGlobalByType(Random::Pick(types)));
    }
}

// Any showing spends the free offer, also one before its level.
void AbilitiesPanel::EndRoll() {
    DIContainer::AsSingle<IAudioManager>()->StopAllWithName(kRollSound, /*stopKeptAcrossScenes=*/true);
    Preferences::SetInt(PrefsContainer::IS_SHOWED_ABILITIES_FOR_FREE, 1);
}

void AbilitiesPanel::Settle(const Offers& offers) {
    for (std::size_t place = 0; place < offers.size(); ++place) {
        // Among the heals, place 2 goes to the armour card, as `Show` has hidden the third one;
        // places 0 and 1 use the normal cards.
        Slot& card = _isHealPanel && place == kThirdCard ? *_armorHealPanelSlot : *_slots.at(place);
        card.SetAbility(offers[place]);
        card.SetIsCanBuy(true);
    }
}

void AbilitiesPanel::ShowButtons() {
    // The button's active state tells whether a video is on offer: `Show`, the free offer and a
    // granted reward all set it. With a video the close button comes later, by one second unless
    // configured otherwise; without one it grows at once.
    const bool offersVideo = _rewardButton->GetNode().IsActive();
    if (offersVideo) {
        GrowIn(*_rewardButton);
    }
    GrowIn(*_closeButton, offersVideo ? _timeBeforeShowContinueIfContainsReward : 0.f);
}

void AbilitiesPanel::TryShowReward() {
    // Nothing is paid here: the currency is added only in the callback. The next video is
    // requested right after this call.
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::MoneyButtonInShop,
                                        {this, &AbilitiesPanel::GrantVideoReward});
    apps::ADSManager::LoadRewardedVideo();
}

void AbilitiesPanel::GrantVideoReward() {
    DIContainer::AsSingle<CurrencyInterlayer>()->AddCurrency(_currencyType, _configs->MoneyByAbilitiesReward,
                                                             /*withSave=*/true);
    // Hiding the button limits the reward to one for each showing.
    _rewardButton->GetNode().SetActive(false);
}

void AbilitiesPanel::TryClosePanelAfterBuyingAbility(bool gotAbilityForFree) {
    // With three cards the third purchase reaches 0 and closes the panel. A free ability closes it
    // after one, and so does the first level of a mission.
    --_boughtSlots;
    if (gotAbilityForFree || _boughtSlots == 0 ||
        DIContainer::AsSingle<AbilitiesSystem>()->IsCurrentLevelIsFirstLevelOfMission()) {
        Close();
    }
}

// A free card can be taken in mid-roll.
void AbilitiesPanel::Close() {
    // Stopped first, or a roll still running would go on flipping and settling cards after the
    // panel is left. `EndRoll` then silences the sound that the stopped routine can no longer end.
    _generation.Stop();
    EndRoll();
    DIContainer::AsSingle<GameplayCanvas>()->ChangeToGameplayMenuPanel();
    apps::EventsLogger::SessionEvent("AbilityPanel", apps::SessionStatue::Completed);
}

} // namespace quietus
