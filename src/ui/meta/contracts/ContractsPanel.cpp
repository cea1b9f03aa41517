/*
 * Runs the end of a mission as one timed sequence. Show resets the panel, deals a card for each
 * mission and starts Perform, which crosses out the front card, flies it off, moves the stack up
 * and hands over to the rewards panel. The buttons stay at zero scale until that panel calls back.
 * Both ways out lock the buttons and ask the gameplay canvas for the next level. The steps share
 * the list of cards, whose order is the order of the stack.
 */
#include "ui/meta/contracts/ContractsPanel.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/PresentationSettings.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/services/VibrationManager.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "ui/meta/contracts/ContractElement.h"
#include "ui/meta/rewards/RewardsPanel.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/widgets/GrowIn.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

// Seconds.
constexpr float kPauseBeforeCross = 0.5f;
constexpr float kStampSeconds = 0.2f;
constexpr float kEchoSeconds = 1.f;
constexpr float kFlySeconds = 1.f;
constexpr float kAdvanceSeconds = 1.f / 3.f;
constexpr float kButtonDelay = 0.1f;

constexpr float kStampStartScale = 2.f;
constexpr float kEchoGrowth = 0.4f;
constexpr float kPingSpeed = 3.f; // the card's pulse is over in a third of the echo
// Of the screen's height.
constexpr float kFlyHeight = 0.2f;
constexpr float kDropHeight = 0.08f;

// Wraps past the last mission to the first: from mission 3 of 5, an offset of 4 gives 7 % 5 = 2.
// The amount must not be 0.
int GetMissionCycledID(int currentID, int offset, int missionsAmount) {
    return (currentID + offset) % missionsAmount;
}

// Adds up the money records alone; other kinds count as 0. Money of 100 and 50 beside 5 of
// something else makes 150.
int MoneyIn(const RewardsDataForRewardsPanel& rewards) {
    int money = 0;
    for (const PureRewardInfo& record : rewards.GetNotChengeable()) {
        money += record.RewardableType == RewardableType::Money ? record.Count : 0;
    }
    return money;
}

// Calls `pose` once a frame with the progress, which ends on exactly 1.
Routine Animate(float seconds, std::function<void(float)> pose) {
    // Steps seldom land on 1, hence the call after the loop: over 1 second with frames of 0.4, the
    // poses are 0, 0.4, 0.8 and 1.
    for (float progress = 0.f; progress < 1.f; progress += Time::DeltaTime() / seconds) {
        pose(progress);
        AWAIT(NextFrame{});
    }
    pose(1.f);
}

} // namespace

void ContractsPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _settings, _missionCompletness, _contractsLayout, _crossPrefab, _continueButton,
             _dublicateRewardsButton, _uiAnimator, _rewardsPanel, _rewardNotUsedLabel, _rewardClaimedLabel,
             _blacknessReduce, _timeBeforeShowContinueIfContainsReward);
}

void ContractsPanel::OnCreate() {
    Panel::OnCreate();
    _continueButton->AddListener({this, &ContractsPanel::Continue});
    _dublicateRewardsButton->AddListener({this, &ContractsPanel::TryShowDublicateReward});
}

void ContractsPanel::Show(bool horizontalSwitch, int direction) {
    // Ends a sequence still running from an earlier showing, which would go on using cards that
    // DealCards is about to destroy.
    StopAllRoutines();
    Panel::Show(horizontalSwitch, direction);
    const Ref<MetaCanvas> meta = DIContainer::AsSingle<MetaCanvas>();
    meta->SetActiveMoneyPanel(false);
    meta->SetActiveDiamondsPanel(false);
    _continueButton->GetNode().SetLocalScale(0.f);
    _dublicateRewardsButton->GetNode().SetLocalScale(0.f);
    SetButtonsInteractable(true);
    _uiAnimator->ShowAnimation();
    // The cards must be dealt before Perform starts, because it takes the front one. That needs at
    // least one mission in the catalogue.
    DealCards();
    StartRoutine(Perform());
}

void ContractsPanel::DealCards() {
    for (const Ref<ContractElement>& card : std::exchange(_createdContracts, {})) {
        card->GetNode().Destroy();
    }
    // Measured in screen widths, so the stack keeps its look across resolutions. It is worked out
    // anew at each deal.
    _elementsOffset = Vec3(Vec2(_settings->Offset) * _settings->AbsoluteOffset * Canvas::ScreenSize().x, 0.f);

    const Ref<ILevelsData> progress = DIContainer::AsSingle<ILevelsData>();
    const Ref<ILevelsGroup> catalogue = DIContainer::AsSingle<ILevelsGroup>();
    const int missions = catalogue->GetMissionsAmount();
    for (int depth = 0; depth < missions; ++depth) {
        const int mission = GetMissionCycledID(progress->MissionID(), depth, missions);
        ContractElement& card = AddCardAtBack();
        // The icon is that of the mission's last level, so a mission needs at least one level.
        card.SetValues(catalogue->GetMissionDefinitions(mission).back().GetLevelMapIcon(),
                       progress->GlobalMissionID() + depth + 1, MoneyIn(_rewardsData));
        // With 4 missions and a reduce of 2, the cards lose 0, 0.125, 0.25 and 0.375.
        card.SetBlackness(static_cast<float>(depth) / static_cast<float>(missions) / _blacknessReduce);
        card.GetNode().SetLocalPosition(PlaceInStack(static_cast<float>(depth)));
    }
}

ContractElement& ContractsPanel::AddCardAtBack() {
    ContractElement& card = *_settings->ContractElementPrefab.Instantiate(_contractsLayout);
    // Earlier siblings are drawn first, so the first sibling lies behind the rest. The list runs
    // the other way, with the back card at its end, and both must agree.
    card.GetNode().SetAsFirstSibling();
    _createdContracts.emplace_back(card);
    return card;
}

// Depth 0 is the layout's origin, the front place. Fractions are allowed, so that a card can be
// shown on its way between two places.
Vec3 ContractsPanel::PlaceInStack(float depth) const {
    return -depth * _elementsOffset;
}

Routine ContractsPanel::Perform() {
    GrowIn(*_missionCompletness);
    GrowIn(*_contractsLayout, kGrowInSeconds);
    // The stack starts growing as late as the heading takes to grow, so this waits for both and
    // then a little more.
    AWAIT(Seconds{2.f * kGrowInSeconds + kPauseBeforeCross});

    const Ref<ContractElement> finished = _createdContracts.front();
    AWAIT(CrossOut(finished));
    AWAIT(FlyAway(finished));
    AWAIT(AdvanceStack());
    ShowEndLevelMoneyPanel();
}

// The card comes by value, since a routine outlives the call that starts it and a reference could
// dangle.
Routine ContractsPanel::CrossOut(Ref<ContractElement> card) {
    // Made before the cross, so the echo is drawn beneath it. Both are children of the card and
    // share its scale, and the cross later flies off with it.
    const Ref<Image> echo = _crossPrefab.Instantiate(card->Icon->Position(), card->GetNode());
    const Ref<Image> cross = _crossPrefab.Instantiate(card->Icon->Position(), card->GetNode());
    echo->GetNode().SetActive(false);
    cross->GetNode().SetLocalScale(kStampStartScale);
    Tweens::Scale(cross->GetNode(), 1.f, kStampSeconds);
    // The buzz, the sound and the echo wait until the cross has shrunk from twice its size to its
    // own, so that they fall on the blow.
    AWAIT(Seconds{kStampSeconds});

    DIContainer::AsSingle<VibrationManager>()->MoneyFillSoft();
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("Punch");
    echo->GetNode().SetActive(true);
    const auto pose = [&](float progress) {
        card->GetNode().SetLocalScale(_settings->PingCurve.Evaluate(kPingSpeed * progress));
        echo->GetNode().SetLocalScale(1.f + kEchoGrowth * progress);
        echo->SetTint(Color::White().WithAlpha(1.f - progress));
    };
    AWAIT(Animate(kEchoSeconds, pose));
    echo->GetNode().Destroy();
}

Routine ContractsPanel::FlyAway(Ref<ContractElement> card) {
    const auto pose = [&](float progress) {
        card->SetAlpha(1.f - progress);
        // The rise starts from the origin, which is where the front card already stands, so there
        // is no jump.
        card->GetNode().SetLocalPosition(kUp * progress * kFlyHeight * Canvas::ScreenSize().y);
    };
    AWAIT(Animate(kFlySeconds, pose));
    // Off the list before AdvanceStack runs, or this card would still take up the front place
    // there.
    std::erase(_createdContracts, card);
    card->GetNode().Destroy();
}

// Every card moves up one place, while a blank one drops in at the back.
Routine ContractsPanel::AdvanceStack() {
    ContractElement& blank = AddCardAtBack();
    blank.SetBlackness(1.f / _blacknessReduce);
    const auto pose = [&](float progress) {
        // The first card goes from depth 1 to 0 and the others follow one apart: at progress 0.25
        // they stand at 0.75, 1.75, 2.75 and so on.
        float depth = 1.f - progress;
        for (const Ref<ContractElement>& card : _createdContracts) {
            card->GetNode().SetLocalPosition(PlaceInStack(depth++));
        }
        const Vec3 drop = kUp * (1.f - progress) * kDropHeight * Canvas::ScreenSize().y;
        // The loop above has just put the blank card in its place, as it is on the list too. The
        // drop is added to that fresh position, so it does not pile up from frame to frame.
        blank.GetNode().SetLocalPosition(blank.GetNode().LocalPosition() + drop);
        blank.SetAlpha(progress);
    };
    AWAIT(Animate(kAdvanceSeconds, pose));
}

void ContractsPanel::ShowEndLevelMoneyPanel() {
    const LevelDefinition& level = CurrentLevelDefinition();
    const bool offersDoubling = level.IsDiamondLevel() || level.IsBonusLevel() || level.IsBossLevel();
    _dublicateRewardsButton->GetNode().SetActive(offersDoubling);

    // Runs after this method has returned, so it holds the choice by value. When doubling is
    // offered, that button comes first and the way past it later.
    const auto showButtons = [this, offersDoubling] {
        if (offersDoubling) {
            GrowIn(*_dublicateRewardsButton, kButtonDelay);
        }
        GrowIn(*_continueButton, offersDoubling ? _timeBeforeShowContinueIfContainsReward : kButtonDelay);
    };
    // Shown without claiming, because the rewards were granted before the panel opened.
    _rewardsPanel->ShowRewards(_rewardsData, {this, showButtons}, /*isClaim=*/false);
}

void ContractsPanel::TryShowDublicateReward() {
    // The buttons are not locked here but in the callback, so until the reward comes the player
    // can still continue.
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::DublicateRewardsOnWin,
                                        {this, &ContractsPanel::DublicateAndLeave});
    apps::ADSManager::LoadRewardedVideo();
}

// The player has just watched a video, so no interstitial follows.
void ContractsPanel::DublicateAndLeave() {
    SetButtonsInteractable(false);
    _rewardClaimedLabel->SetActive(true);
    _rewardNotUsedLabel->SetActive(false);
    _rewardsPanel->DublicateCurrentRewards();
    DIContainer::AsSingle<GameplayCanvas>()->CalculateAndLoadNextLevel();
}

void ContractsPanel::Continue() {
    // Locked before the load is asked for, so that a second press cannot ask again.
    SetButtonsInteractable(false);
    DIContainer::AsSingle<GameplayCanvas>()->LoadNextLevelWithAds();
}

void ContractsPanel::SetButtonsInteractable(bool interactable) {
    _continueButton->SetInteractable(interactable);
    _dublicateRewardsButton->SetInteractable(interactable);
}

} // namespace quietus
