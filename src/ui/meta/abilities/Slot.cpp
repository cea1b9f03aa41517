/*
 * Shows one ability offer and lets it be taken for currency, for a rewarded video or free.
 * SetAbility settles the face and the matching button, while SetView redraws the face alone. The
 * paid and video ways check CanTake and go through ActivateAbility, the free way skips both, and
 * all three end in Take, which raises the signal and hands the ability to AbilitiesSystem. Init
 * has to run before a view is set, because the view reads the button layout and the wallet that
 * Init stores.
 */
#include "ui/meta/abilities/Slot.h"

#include "core/container/DIContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/AbilitiesContainer.h"
#include "platform/content/Describe.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "player/abilities/AbilitiesSystem.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/SparkleBurst.h"

namespace quietus {
namespace {

constexpr int kVideoSection = 3;
constexpr float kTakenScale = 0.8f;
constexpr float kTakenSeconds = 0.5f;
constexpr float kSettlePunch = 0.12f;
constexpr float kSettleSeconds = 0.35f;

} // namespace

void Slot::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _section, _slotsTypeBG, _boughtCurtain, _title, _value, _slotBG, _abilityIcon, _underIcon, _cost,
             _inImageButton, _buyButton, _rewardButton, _freeButton);
    DESCRIBE(fields, _rewardAdsImage, _isLoadingRewardImage, _underButtons, _inImageButtons, _undericonPanel,
             _underIconTextPanel, _underIconText, _buyButtonResourceIcon, _takenBurst);
    fields.Needs(_slotsTypeBG, kVideoSection); // a colour for each section, the video's being the last
}

void Slot::OnCreate() {
    _buyButton->AddListener({this, &Slot::TryBuy});
    _inImageButton->OnClick.Connect(this, &Slot::TryBuy);
    _freeButton->AddListener({this, &Slot::GetForFree});
    _rewardButton->AddListener({this, &Slot::TryShowReward});
    // Starts out as loading; on a video card OnFrame then keeps it in step with the ad manager.
    SetRewardImageAvailable(false);
}

void Slot::Init(bool isUseUnderButtons, CurrencyType currencyType) {
    _isUseUnderButtons = isUseUnderButtons;
    _currencyType = currencyType;
    _currencyInterLayer = DIContainer::AsSingle<CurrencyInterlayer>();
    _currencyInterLayer->SubscribeOnUpdated(this, currencyType);
    _buyButtonResourceIcon->SetSprite(_currencyInterLayer->GetMoneyManagerByCurrencyType(currencyType)->Icon());
}

void Slot::OnDestroy() {
    // Null when Init never ran, and then there is no subscription to end.
    if (_currencyInterLayer) {
        _currencyInterLayer->UnsubscribeOnUpdated(this, _currencyType);
    }
}

void Slot::OnFrame() {
    // Availability can change while the card is up, so it is asked for every frame, but only on
    // the card that offers a video.
    if (IsVideoCard()) {
        SetRewardImageAvailable(apps::ADSManager::IsEnableRewardedVideo());
    }
}

bool Slot::IsVideoCard() const {
    return _section == kVideoSection;
}

void Slot::SetRewardImageAvailable(bool available) {
    _rewardAdsImage->SetActive(available);
    _isLoadingRewardImage->SetActive(!available);
}

// The choice of button follows the card's own _section, whereas the background colour in SetView
// follows the section of the ability.
void Slot::SetAbility(AbilityType type) {
    _buyButton->GetNode().SetActive(!IsVideoCard());
    _rewardButton->GetNode().SetActive(IsVideoCard());
    SetView(DIContainer::AsSingle<AbilitiesSystem>()->GetAbilityInGlobalByType(type));
    Tweens::PunchScale(_slotBG->GetNode(), Vec3(kSettlePunch), kSettleSeconds);
}

void Slot::SetView(const Ref<AbilityConfig>& ability) {
    _ability = ability;
    // Sections count from 1, so section 3 reads index 2; at() throws for a section that has no
    // colour.
    _slotBG->SetTint(_slotsTypeBG.at(ability->Section - 1));
    _abilityIcon->SetSprite(ability->AbilityIcon);
    _title->SetText(ability->Name);
    _cost->SetText(std::to_string(ability->Cost));

    // The icon decides whether the value and icon show at all; TextInsteadOfValue separately picks
    // which of the two panels is up.
    const bool hasValue = static_cast<bool>(ability->UnderIcon);
    _value->GetNode().SetActive(hasValue);
    _value->SetText(ability->UIValue);
    _underIcon->GetNode().SetActive(hasValue);
    _underIcon->SetSprite(ability->UnderIcon);
    _undericonPanel->SetActive(!ability->TextInsteadOfValue);
    _underIconTextPanel->SetActive(ability->TextInsteadOfValue);
    _underIconText->SetText(ability->TextOfDescription);

    _underButtons->SetActive(_isUseUnderButtons);
    _inImageButtons->SetActive(!_isUseUnderButtons);
    UpdateBuyButtonEnable();
}

void Slot::SetFree(bool isFree) {
    _buyButton->GetNode().SetActive(!isFree);
    _rewardButton->GetNode().SetActive(!isFree);
    _freeButton->GetNode().SetActive(isFree);
}

void Slot::DeactivateButtons() {
    _buyButton->GetNode().SetActive(false);
    _rewardButton->GetNode().SetActive(false);
}

void Slot::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    if (parameters.currency == _currencyType) {
        UpdateBuyButtonEnable();
    }
}

void Slot::UpdateBuyButtonEnable() {
    // A wallet update can arrive after Init but before the first SetView, when there is no ability
    // and so no cost to compare.
    if (!IsVideoCard() && _ability) {
        _buyButton->SetInteractable(_currencyInterLayer->HasCurrencyAmount(_currencyType, _ability->Cost));
    }
}

void Slot::TryBuy() {
    // CanTake comes first so that a closed or taken card is not charged. Without buttons under the
    // card the test stops before RemoveCurrency and nothing is paid; with them, a failed payment
    // leaves the offer open.
    if (CanTake() && (!_isUseUnderButtons ||
                      _currencyInterLayer->RemoveCurrency(_currencyType, _ability->Cost, /*withSave=*/true))) {
        ActivateAbility(/*withMoney=*/true);
    }
}

void Slot::TryShowReward() {
    if (!CanTake()) {
        return;
    }
    // Closes the card while the video runs, so a second tap can neither start another nor buy the
    // offer meanwhile. allowTaking reopens it, and after a reward _isTaken still keeps CanTake
    // false.
    _isCanBuy = false;
    const Callback<> allowTaking{this, [this] { _isCanBuy = true; }};
    const Callback<> onRewarded{this, [this] { ActivateAbility(/*withMoney=*/false); }};
    // If the call reports false, the card is reopened here instead of staying locked.
    if (!apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::AbilityByReward, onRewarded, allowTaking,
                                             allowTaking)) {
        allowTaking();
    }
    apps::ADSManager::LoadRewardedVideo();
}

// Also in mid-roll, when it takes whatever the card shows.
void Slot::GetForFree() {
    // _isCanBuy is not consulted, so this way works while the paid ones are still shut.
    if (!_isTaken) {
        Take("FreeActivation", /*isFree=*/true);
    }
}

// The event name BuyByMoney also covers a card without buttons under it, which costs nothing.
void Slot::ActivateAbility(bool withMoney) {
    ShowAsTaken();
    Take(withMoney ? "BuyByMoney" : "BuyByReward", /*isFree=*/false);
}

// The whole face lies under the background's node.
void Slot::ShowAsTaken() {
    _slotBG->GetNode().SetActive(false);
    DeactivateButtons();
    _boughtCurtain->SetActive(true);
    // The factor applies to the present scale: a curtain at 1 shrinks to 0.8 in half a second.
    Tweens::Scale(*_boughtCurtain, _boughtCurtain->LocalScale() * kTakenScale, kTakenSeconds);
}

void Slot::Take(std::string_view way, bool isFree) {
    // Set before the signal goes out, so a listener that calls back into the card finds it already
    // taken.
    _isTaken = true;
    _takenBurst->Play();
    apps::EventsLogger::CustomEvent(fmt::format("Ability:{}:{}", way, EnumName(_ability->Type)));
    OnSlotBought.Raise(isFree);
    DIContainer::AsSingle<AbilitiesSystem>()->AddNewAbility(_ability->Type);
}

} // namespace quietus
