/*
 * Shows a won level's rewards and leads on to the next level. ShowEndLevelMoneyPanel hides the
 * buttons and lists the rewards, and PopButtonsIn grows the buttons once the list is done. Every
 * way out ends in LoadNextLevel: after a video that doubles the rewards, after an interstitial, or
 * from the curtain's callback when there is no ad.
 */
#include "ui/screens/gameplay/PanelWin.h"

#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/MissionData.h"
#include "flow/scenes/ICurtain.h"
#include "platform/content/Describe.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "ui/meta/rewards/RewardsPanel.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/gameplay/AdGates.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/GrowIn.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {

void PanelWin::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _rewardsPanel, _continueButton, _dublicateRewardsButton, _rewardNotUsedLabel, _rewardClaimedLabel,
             _uiAnimator, _timeBeforeShowContinueIfContainsReward);
}

void PanelWin::OnCreate() {
    Panel::OnCreate();
    _continueButton->AddListener({this, &PanelWin::Continue});
    _dublicateRewardsButton->AddListener({this, &PanelWin::DublicateRewards});
}

void PanelWin::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    MetaCanvas& meta = *DIContainer::AsSingle<MetaCanvas>();
    meta.SetActiveMoneyPanel(true);
    meta.SetActiveDiamondsPanel(CurrentLevelDefinition().IsDiamondLevel());
    // Undoes the claimed state an earlier showing may have left, so that the doubling button can
    // be pressed again.
    SetClaimed(false);
    _uiAnimator->ShowAnimation();
}

void PanelWin::SetClaimed(bool claimed) {
    _dublicateRewardsButton->SetInteractable(!claimed);
    _rewardClaimedLabel->SetActive(claimed);
    _rewardNotUsedLabel->SetActive(!claimed);
}

void PanelWin::ShowEndLevelMoneyPanel(const RewardsDataForRewardsPanel& rewards) {
    const LevelDefinition& level = CurrentLevelDefinition();
    _continueButton->GetNode().SetLocalScale(0.f);
    _dublicateRewardsButton->GetNode().SetLocalScale(0.f);
    // Doubling is offered on diamond and bonus levels alone; elsewhere the button is inactive, and
    // PopButtonsIn reads that state instead of asking the level again.
    _dublicateRewardsButton->GetNode().SetActive(level.IsDiamondLevel() || level.IsBonusLevel());
    _rewardsPanel->ShowRewards(rewards, {this, &PanelWin::PopButtonsIn}, /*isClaim=*/false);
}

void PanelWin::PopButtonsIn() {
    const bool offersDouble = _dublicateRewardsButton->GetNode().IsActive();
    if (offersDouble) {
        GrowIn(*_dublicateRewardsButton);
    }
    // With a double on offer, Continue waits, 1.5 seconds unless the described field is set
    // otherwise, so the offer stands alone first; without one it grows at once.
    GrowIn(*_continueButton, offersDouble ? _timeBeforeShowContinueIfContainsReward : 0.f);
}

void PanelWin::DublicateRewards() {
    const auto onRewarded = [this] {
        // Disables the button before anything else, so a second press can't ask to double the same
        // rewards again while the next level is being loaded.
        SetClaimed(true);
        _rewardsPanel->DublicateCurrentRewards();
        LoadNextLevel();
    };
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::DublicateRewardsOnWin, {this, onRewarded});
    // Requested outside the reward callback, so another video is asked for even if this one brings
    // no reward.
    apps::ADSManager::LoadRewardedVideo();
}

void PanelWin::Continue() {
    AdGates::ChooseInterstitial(*DIContainer::AsSingle<GameplayCanvas>()->GetPanelManager(),
                                {this, &PanelWin::ContinueAfterAd}, {this, &PanelWin::ContinueWithoutAd});
}

void PanelWin::ContinueAfterAd() {
    // ContinueWithoutAd is passed as the fallback, so the player can still move on through the
    // curtain if the interstitial doesn't run.
    StartRoutine(AdGates::ShowInterstitial(apps::AdsConstants::InterlevelsInter_WIN, {this, &PanelWin::LoadNextLevel},
                                           {this, &PanelWin::ContinueWithoutAd}, {_continueButton}));
}

void PanelWin::ContinueWithoutAd() {
    apps::ADSManager::LoadInterstitial();
    DIContainer::AsSingle<ICurtain>()->Cover({this, &PanelWin::LoadNextLevel});
}

void PanelWin::LoadNextLevel() {
    DIContainer::AsSingle<GameplayCanvas>()->CalculateAndLoadNextLevel();
}

} // namespace quietus
