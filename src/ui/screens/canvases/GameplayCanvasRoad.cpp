/*
 * Takes the player from the end of a level to whatever comes next. LevelCompleted and LevelFailed
 * each start one routine through BeginRoad, which first clears away the interface of play. The win
 * road claims the rewards, waits out an offline popup and a delay, then opens the contracts, level
 * box or rate-us panel or goes straight to loading. Loading is a chain of callbacks, through the
 * choice of an ad and the curtain, that ends in CalculateAndLoadNextLevel. The lose road ends on
 * the lose panel. Both roads save their rewards, and FinishMission and the lose panel show what is
 * read back.
 */
#include "ui/screens/canvases/GameplayCanvas.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardPairsGenerator.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/MissionData.h"
#include "flow/progress/PrefsContainer.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "platform/storage/Preferences.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "ui/meta/boxes/LevelBoxRewardsPanel.h"
#include "ui/meta/contracts/ContractsPanel.h"
#include "ui/meta/rewards/RewardsDataForRewardsPanel.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/gameplay/AdGates.h"
#include "ui/screens/gameplay/PanelLose.h"
#include "ui/screens/hud/PausePanel.h"
#include "ui/screens/menu/LevelsMapController.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/popups/NoInternetPanel.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

constexpr int kFirstLevelWithRateUs = 11;
constexpr float kBossWinDelayFactor = 2.f;

} // namespace

void GameplayCanvas::LevelCompleted() {
    BeginRoad(WinRoad());
}

void GameplayCanvas::LevelFailed() {
    BeginRoad(LoseRoad());
}

void GameplayCanvas::BeginRoad(Routine road) {
    _levelsMap->GetNode().SetPosition(_levelsMapWinLosePosition->Position());
    _pausePanel->SetActive(false);
    SetActiveShopButtons(false);
    GetNode().SetActive(true); // a developer may have switched the interface off, and the game must still go on
    FingerTutorial::DeactivateTutorial(); // however the level ended, its tutorial must not cover what follows
    StartRoutine(std::move(road));
}

Routine GameplayCanvas::WinRoad() {
    const bool isBossLevel = CurrentLevelDefinition().IsBossLevel();
    const RewardsData rewards =
        DIContainer::AsSingle<RewardPairsGenerator>()->GenerateWinDefault(/*isShowOnNextLevelStart=*/false);
    // Claimed before the first wait, so the reward depends neither on the popup being closed nor
    // on the delay running out.
    rewards.ClaimAll();

    if (const Ref<NoInternetPanel> popup = AdGates::StopIfOffline(_panelManager)) {
        AWAIT(Until{[popup] { return !popup->IsVisible(); }});
    }
    // The factor applies to boss levels only: a setting of 1.5 seconds becomes 3 there and stays
    // 1.5 elsewhere.
    AWAIT(Seconds{_timeAndShowWinLosePanel * (isBossLevel ? kBossWinDelayFactor : 1.f)});
    RewardsBetweenLevelsFileProvider::Save(rewards);

    // The boss case is tested first, so a box opened on a boss level does not bring up the box
    // panel here. FinishMission reads the rewards back, which is why they are saved above.
    if (isBossLevel) {
        FinishMission();
    } else if (GameStates::Get().HasLevelBoxOnScene && GameStates::Get().IsLevelBoxOpened) {
        SwitchPanel(_levelBoxRewardsPanel);
    } else if (!TryToShowRateUs({this, &GameplayCanvas::LoadNextLevelWithAds})) {
        // Reached only when rate-us was not shown. Otherwise that panel holds this same method as
        // its continuation, so the road goes on once either way.
        LoadNextLevelWithAds();
    }
}

// The contracts screen takes the road on from here.
void GameplayCanvas::FinishMission() {
    const RewardsData earned = RewardsBetweenLevelsFileProvider::Read();
    StartGameRewardsFlying::Add(earned, StartGameRewardsFlying::Filters::MoneyAndDiamonds);
    ShowContractsPanel(RewardsDataForRewardsPanel(earned));
    // The empty continuation keeps rate-us from loading a level: it only lies over the contracts
    // screen.
    TryToShowRateUs({});
}

void GameplayCanvas::ShowContractsPanel(const RewardsDataForRewardsPanel& rewards) {
    _contractsPanel->Init(rewards);
    _pausePanel->SetActive(false);
    SwitchPanel(_contractsPanel);
}

// Returns true when the panel was shown and has taken over the continuation. On false the
// continuation is dropped uncalled, and the caller must go on by itself. A global level ID of 10
// is refused, 11 is accepted.
bool GameplayCanvas::TryToShowRateUs(Callback<> continuation) {
    if (Preferences::GetInt(PrefsContainer::RATE_US_CALLED) != 0 ||
        DIContainer::AsSingle<ILevelsData>()->GlobalLevelID() < kFirstLevelWithRateUs) {
        return false;
    }
    // Set before the panel opens, so the player is asked once, whatever the answer.
    Preferences::SetInt(PrefsContainer::RATE_US_CALLED, 1);
    DIContainer::AsSingle<MetaCanvas>()->ShowRateUsPanel(std::move(continuation));
    return true;
}

void GameplayCanvas::LoadNextLevelWithAds() {
    const auto behindCurtain = [this](void (GameplayCanvas::*step)()) {
        // Both `this` and `step` are captured by value, because the callback may run from a popup
        // long after this method has returned. The curtain closes only when the chosen callback
        // runs, so the first-ad notice is still seen without it.
        return Callback<>(this, [this, step] { DIContainer::AsSingle<ICurtain>()->Cover({this, step}); });
    };
    AdGates::ChooseInterstitial(*_panelManager, behindCurtain(&GameplayCanvas::ShowWinInterstitial),
                                behindCurtain(&GameplayCanvas::CalculateAndLoadNextLevel));
}

void GameplayCanvas::ShowWinInterstitial() {
    const Callback<> goOn(this, &GameplayCanvas::CalculateAndLoadNextLevel);
    if (!apps::ADSManager::AutoShowInterstitial(apps::AdsConstants::InterlevelsInter_WIN, /*playerLevel=*/-1, goOn,
                                                goOn)) {
        // A false result means that no ad was started, so the road goes on from here. The same
        // callback serves a closed and a failed ad, since the next level must load after both.
        goOn();
    }
}

void GameplayCanvas::CalculateAndLoadNextLevel() {
    apps::ADSManager::LoadInterstitial();
    const ILevelsData& played = *DIContainer::AsSingle<ILevelsData>();
    // The level ID counts from zero: in a mission of 5 levels, ID 4 gives 4 + 1 == 5 and leads to
    // the menu, while ID 3 reloads the scene for another level.
    if (played.MissionLevelID() + 1 ==
        DIContainer::AsSingle<ILevelsGroup>()->GetLevelsInMissionAmount(played.MissionID())) {
        GameScenes::LoadMenuSceneAsync();
    } else {
        GameScenes::ReloadScene(/*async=*/false);
    }
}

Routine GameplayCanvas::LoseRoad() {
    HideAllPanels();
    DIContainer::AsSingle<MetaCanvas>()->SetActiveMetaPanel(false);
    // AdGates::StopIfOffline lets everyone through while this flag is set, so a loss brings the
    // offline check back.
    apps::ADSManager::SetDisabledAdsThisMission(false);
    AWAIT(Seconds{_timeAndShowWinLosePanel});

    SwitchPanel(_losePanel);
    _levelsMap->Init(); // a level that began without the map has not built it
    // On a mission's first level, ID 0, there is no progress to lose, so none is shown as lost.
    _levelsMap->Show(/*instantly=*/true,
                     /*isShowLosingProgress=*/DIContainer::AsSingle<ILevelsData>()->MissionLevelID() != 0);

    const RewardsData rewards =
        DIContainer::AsSingle<RewardPairsGenerator>()->GenerateFailDefault(/*isShowOnNextLevelStart=*/true);
    rewards.ClaimAll();
    RewardsBetweenLevelsFileProvider::Save(rewards);
    InitLoseMoneyPanel(RewardsDataForRewardsPanel(RewardsBetweenLevelsFileProvider::Read()));
}

void GameplayCanvas::InitLoseMoneyPanel(const RewardsDataForRewardsPanel& rewards) {
    _losePanel->ShowEndLevelMoneyPanel(rewards);
}

} // namespace quietus
