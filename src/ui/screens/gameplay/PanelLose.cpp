/*
 * Carries the player from a lost level to a revive, the menu or a restart. Show reads whether this
 * is the mission's first level, and that flag decides both which buttons are active and which ones
 * grow in after the rewards, so it has to run before the rewards finish. A restart goes through
 * AdGates, which is given one path with an interstitial and one without.
 */
#include "ui/screens/gameplay/PanelLose.h"

#include "core/container/DIContainer.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "player/abilities/AbilitiesSystem.h"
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
namespace {

constexpr float kMenuButtonDelay = 0.2f; // seconds

void RestartMission() {
    DIContainer::AsSingle<WinLoseController>()->RestartPlayerLevelCycle();
}

} // namespace

void PanelLose::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _rewardsPanel, _restartCycleButton, _rewardReviveButton, _restartButton, _uiAnimator);
}

void PanelLose::OnCreate() {
    Panel::OnCreate();
    _restartCycleButton->AddListener({this, &PanelLose::ToMainMenu});
    _rewardReviveButton->AddListener({this, &PanelLose::Revive});
    _restartButton->AddListener({this, &PanelLose::RestartLevelCycle});
}

void PanelLose::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    DIContainer::AsSingle<MetaCanvas>()->ShowMoneyWith(CurrencyType::None);
    _isFirstLevelOfCycle = DIContainer::AsSingle<AbilitiesSystem>()->IsCurrentLevelIsFirstLevelOfMission();
    _rewardReviveButton->GetNode().SetActive(!_isFirstLevelOfCycle);
    _restartCycleButton->GetNode().SetActive(!_isFirstLevelOfCycle);
    _restartButton->GetNode().SetActive(_isFirstLevelOfCycle);
    _uiAnimator->ShowAnimation();
}

void PanelLose::ShowEndLevelMoneyPanel(const RewardsDataForRewardsPanel& rewards) {
    // Shrinks all three, active or not, so nothing shows at full size while the rewards are being
    // listed; PopButtonsIn later grows the set that Show picked.
    for (const Ref<ButtonWrapper>& button : {_restartButton, _rewardReviveButton, _restartCycleButton}) {
        button->GetNode().SetLocalScale(0.f);
    }
    _rewardsPanel->ShowRewards(rewards, {this, &PanelLose::PopButtonsIn}, /*isClaim=*/false);
}

void PanelLose::PopButtonsIn() {
    if (_isFirstLevelOfCycle) {
        GrowIn(*_restartButton);
    } else {
        // The revive offer comes first, and the way to the menu follows 0.2 seconds later.
        GrowIn(*_rewardReviveButton);
        GrowIn(*_restartCycleButton, kMenuButtonDelay);
    }
}

void PanelLose::Revive() {
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::ReviveReward,
                                        {this, [] { DIContainer::AsSingle<WinLoseController>()->Revive(); }});
    // Sits outside the reward callback, so the next video is requested whether or not this one
    // earns a revive.
    apps::ADSManager::LoadRewardedVideo();
}

void PanelLose::ToMainMenu() {
    // The curtain closes in game time, so a stopped clock would hold it open and the menu, which
    // loads from its callback, would not come.
    Time::SetScale(1.f);
    DIContainer::AsSingle<ICurtain>()->Cover({this, GameScenes::LoadMenuSceneAsync});
}

void PanelLose::RestartLevelCycle() {
    AdGates::ChooseInterstitial(*DIContainer::AsSingle<GameplayCanvas>()->GetPanelManager(),
                                {this, &PanelLose::RestartAfterAd}, {this, &PanelLose::RestartWithoutAd});
}

void PanelLose::RestartAfterAd() {
    // Asks for the next interstitial, then restarts directly, where RestartWithoutAd restarts from
    // the curtain's callback.
    const auto onClosed = [] {
        apps::ADSManager::LoadInterstitial();
        RestartMission();
    };
    StartRoutine(AdGates::ShowInterstitial(apps::AdsConstants::InterlevelsInter_LOSE, {this, onClosed},
                                           {this, &PanelLose::RestartWithoutAd},
                                           {_rewardReviveButton, _restartCycleButton}));
}

void PanelLose::RestartWithoutAd() {
    apps::ADSManager::LoadInterstitial();
    DIContainer::AsSingle<ICurtain>()->Cover({this, RestartMission});
}

} // namespace quietus
