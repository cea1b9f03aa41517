/*
 * Shows one group of boxes, what they may hold and the ways to open the next: free once its wait
 * is over, or sooner by video or diamonds. Init supplies the group and lists the rewards, Show
 * starts the display, and OnFrame refreshes it by a timer and hides the panel when the group runs
 * out. Hide drops the group, so Init has to come again before the next Show. The box type is kept
 * apart from the group, because a video's reward may arrive after the panel has let the group go.
 */
#include "ui/meta/slots/BoxInfoPanel.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/slots/BoxSlotGroup.h"
#include "economy/slots/BoxesInterlayer.h"
#include "economy/store/IStore.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "services/analytics/EventsLogger.h"
#include "ui/meta/slots/ChestRewardPossibilityIcon.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/tutorial/FingerTutorial.h"
#include "ui/screens/widgets/GrowIn.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

#include <fmt/format.h>

#include <algorithm>

namespace quietus {
namespace {

// What one video is worth: a shorter wait it ends, a longer one it shortens by this much.
constexpr int kSkipTimerInMinutes = 240;
// Built from the same constant that ReduceTimer passes on, so the limit that picks the video
// button and the time the video takes off stay equal: 240 minutes, or 4 hours.
constexpr TimeSpan kSkipTime{0, kSkipTimerInMinutes, 0};

constexpr float kFirstIconDelay = 0.3f; // seconds
constexpr float kIconInterval = 0.1f;   // seconds
constexpr float kUnaffordableAlpha = 0.5f;

// Pieces missing from the Agent skin alone do not count, so the list then leaves the pieces out.
bool IsAnySkinMissingPieces() {
    return std::ranges::any_of(StoreExtension::SkinStore().Products(), [](const Ref<Product>& skin) {
        return skin->PiecesRemaining() > 0 && skin->UpgradeableType() != UpgradableType::Agent;
    });
}

// Equal ends collapse to one number: 3 and 3 give "3", while 2 and 5 give "2-5".
std::string RangeText(IntVec2 range) {
    return range.x == range.y ? std::to_string(range.x) : fmt::format("{}-{}", range.x, range.y);
}

void PlayReward(const std::string& placement, Callback<> onRewarded) {
    // The callback is moved away here and must not be used after this line.
    apps::ADSManager::ShowRewardedVideo(placement, std::move(onRewarded));
    apps::ADSManager::LoadRewardedVideo();
}

void ReportBoxInfo(apps::SessionStatue status) {
    if (!FingerTutorial::IsCurrentlyInMenuTutorial()) {
        apps::EventsLogger::SessionEvent("BoxInfo", status);
    }
}

} // namespace

void BoxInfoPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _uiAnimator, _rewardOpen, _rewardTimerReduce, _openByCurrency, _openFree, _closeButton,
             _backgroundCloseButton, _openCostText, _openByCurrencyGroup, _timerPanel, _timer, _boxName, _boxIcon,
             _rewardsLayout, _plusIcon, _possibilityIconPrefab, _diamondCostByHour);
}

void BoxInfoPanel::OnCreate() {
    Panel::OnCreate();
    _rewardOpen->AddListener({this, &BoxInfoPanel::OpenByRewardButtonPressed});
    _rewardTimerReduce->AddListener({this, &BoxInfoPanel::ReduceTimerButtonPressed});
    _openByCurrency->AddListener({this, &BoxInfoPanel::OpenByCurrencyButtonPressed});
    _openFree->AddListener({this, &BoxInfoPanel::OpenFreeButtonPressed});
    _closeButton->AddListener({this, &BoxInfoPanel::ClosePanel});
    _backgroundCloseButton->AddListener({this, &BoxInfoPanel::ClosePanel});
}

void BoxInfoPanel::Init(const Ref<BoxSlotGroup>& group) {
    _data = group;
    // Copied so that OpenBox and ReduceTimer still know the type after Hide has cleared _data.
    _boxType = group->GetBoxType();
    const Ref<Rewardable> box = RewardsExtentions::FindRewardable(RewardsExtentions::BoxToRewardable(_boxType));
    _boxName->SetText(box->Name);
    _boxIcon->SetSprite(box->Icon());
    ListPossibleRewards();
}

// Pieces are listed last, so the list simply ends at them once no skin needs any.
void BoxInfoPanel::ListPossibleRewards() {
    // The exchange leaves the member empty before the old icons are destroyed, so a panel filled
    // for a second box neither keeps the first one's icons nor holds on to dead ones.
    for (const Ref<Node>& icon : std::exchange(_createdPossibilityIcons, {})) {
        icon->DestroyNow();
    }
    for (const RewardRarityConfig& row : _data->RarityConfig()) {
        if (RewardsExtentions::IsTypePuzzle(row.RewardableType)) {
            if (!IsAnySkinMissingPieces()) {
                return;
            }
            // The plus sign goes in ahead of the pieces, and into the same list, so it is animated
            // and destroyed with the other icons.
            _createdPossibilityIcons.push_back(_plusIcon.Instantiate(_rewardsLayout));
        }
        const Ref<Rewardable> reward = RewardsExtentions::FindRewardable(row.RewardableType);
        const Ref<ChestRewardPossibilityIcon> icon = _possibilityIconPrefab.Instantiate(_rewardsLayout);
        icon->Init(reward->Name, RangeText(row.CountRange),
                   RewardsExtentions::GetRewardIcon(*reward, /*isGeneralForSkin=*/true));
        Log::Info("{}", EnumName(row.RewardableType));
        _createdPossibilityIcons.emplace_back(icon->GetNode());
    }
}

void BoxInfoPanel::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    _updateTimer.Restart();
    // Fills the buttons and the countdown at once; otherwise they would stay as the last box left
    // them until the timer first fires.
    Refresh();
    _uiAnimator->ShowAnimation();
    // The icons appear one after another, at 0.3, 0.4, 0.5 seconds and so on, in the order they
    // were listed.
    float delay = kFirstIconDelay;
    for (const Ref<Node>& icon : _createdPossibilityIcons) {
        GrowIn(*icon, delay);
        delay += kIconInterval;
    }
    ReportBoxInfo(apps::SessionStatue::Started);
}

void BoxInfoPanel::Hide(bool, int) {
    // With the group gone OnFrame returns early, so a group that has run out is hidden once and
    // not again each frame.
    _data = nullptr;
    HideAfter(*_uiAnimator);
    ReportBoxInfo(apps::SessionStatue::Completed);
}

void BoxInfoPanel::OnFrame() {
    if (!_data) {
        return;
    }
    // Checked each frame and not by the timer, so the panel leaves promptly once the last box is
    // opened.
    if (_data->BoxesCollected() == 0) {
        Hide();
    } else if (_updateTimer.Tick()) {
        Refresh();
    }
}

void BoxInfoPanel::Refresh() {
    UpdateButtons();
    // A reward can call this after Hide. UpdateButtons copes with a missing group by turning the
    // buttons off, but the countdown has nothing to read.
    if (_data) {
        UpdateTimer(_data->RemainingTimeToString());
    }
}

void BoxInfoPanel::UpdateButtons() {
    // Both flags are false without a group, and that is what guards each use of _data below.
    const bool hasBox = _data && _data->BoxesCollected() > 0;
    const bool isWaiting = hasBox && !_data->BoxReadyToOpen();

    _openFree->GetNode().SetActive(hasBox && !isWaiting);
    _timerPanel->SetActive(isWaiting);
    // A video ends a wait of 3 hours outright, while a wait of 5 hours gets the button below,
    // which brings it down to 1.
    _rewardOpen->GetNode().SetActive(isWaiting && _data->RemainingTime() < kSkipTime);
    _rewardTimerReduce->GetNode().SetActive(isWaiting && _data->RemainingTime() > kSkipTime);
    _openByCurrency->GetNode().SetActive(isWaiting);
    if (isWaiting) {
        const int cost = DiamondCost();
        const bool isAffordable =
            DIContainer::AsSingle<CurrencyInterlayer>()->HasCurrencyAmount(CurrencyType::Diamonds, cost);
        _openCostText->SetText(std::to_string(cost));
        // The button stays visible but faded when diamonds are short, so the player still sees the
        // price.
        _openByCurrency->SetInteractable(isAffordable);
        _openByCurrencyGroup->SetAlpha(isAffordable ? 1.f : kUnaffordableAlpha);
    }
}

void BoxInfoPanel::UpdateTimer(std::string text) {
    _timer->SetText(std::move(text));
}

// Each hour begun is charged in full: at 5 diamonds an hour, 2 hours 10 minutes costs 3 times 5,
// or 15. Needs a group, so callers check for one first.
int BoxInfoPanel::DiamondCost() const {
    return _diamondCostByHour * CeilToInt(_data->RemainingTime().TotalHours());
}

void BoxInfoPanel::OpenFreeButtonPressed() {
    OpenBox("FreeOpen");
}

void BoxInfoPanel::OpenByRewardButtonPressed() {
    // The box opens from the reward callback, not from the press, so a video that earns no reward
    // opens nothing.
    PlayReward(apps::AdsConstants::OpenBoxByReward, {this, [this] { OpenBox("AdsOpen"); }});
}

void BoxInfoPanel::ReduceTimerButtonPressed() {
    PlayReward(apps::AdsConstants::ReduceBoxTimerByReward, {this, &BoxInfoPanel::ReduceTimer});
}

void BoxInfoPanel::OpenByCurrencyButtonPressed() {
    const Ref<CurrencyInterlayer> wallets = DIContainer::AsSingle<CurrencyInterlayer>();
    // The cost is worked out anew at the press, so it can be lower than the one on the button if
    // an hour has just run out. The box opens only if the diamonds were really taken.
    if (_data && wallets->RemoveCurrency(CurrencyType::Diamonds, DiamondCost(), /*withSave=*/true)) {
        OpenBox("DiamondsOpen");
        RaiseRequestToUpdateAllButtons.Raise();
    }
}

// The way is used just for the event; the free, video and diamond paths otherwise open a box
// alike.
void BoxInfoPanel::OpenBox(std::string_view way) {
    apps::EventsLogger::CustomEvent(fmt::format("UI:BoxSlot:{}:{}", EnumName(_boxType), way));
    DIContainer::AsSingle<BoxesInterlayer>()->OpenBox(_boxType, /*isShowIcons=*/true);
    // Shows the next box of the group, or turns the buttons off if that was the last, after which
    // OnFrame hides the panel.
    Refresh();
}

void BoxInfoPanel::ReduceTimer() {
    DIContainer::AsSingle<BoxesInterlayer>()->ReduceTimer(_boxType, kSkipTimerInMinutes);
    Refresh();
}

void BoxInfoPanel::ClosePanel() {
    // Closing goes through the menu canvas and does not call Hide directly, unlike OnFrame when
    // the group is empty.
    DIContainer::AsSingle<MenuCanvas>()->SetActiveBoxInfo(false, nullptr);
}

} // namespace quietus
