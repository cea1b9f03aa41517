/*
 * Sets up the menu scene in two stages. Injection registers the shared objects and covers the
 * screen; setup then refreshes progress, prepares the canvases, and either leaves for the main
 * scene or uncovers the menu. Setup fetches the meta canvas from the container, so injection has
 * to come first.
 */
#include "flow/scenes/MenuManager.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/LevelRecords.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/Persistent.h"
#include "flow/services/GameSettings.h"
#include "level/liquidation/LiquidationAnimations.h"
#include "platform/content/Describe.h"
#include "services/ads/ADSManager.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/canvases/CanvasesInterlayer.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

constexpr int kFirstLevelWithOffers = 7;

} // namespace

void MenuManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _prefabsContainer, _metaCanvas, _gameSettings);
}

void MenuManager::Inject() {
    RequireSound(*DIContainer::AsSingle<IAudioManager>(), *_gameSettings, "mainMenuMusic",
                 _gameSettings->MainMenuMusic());
    FingerTutorial::Init(_prefabsContainer->TutorialFingerPrefab);
    DIContainer::Register<MenuManager>(this);
    // The canvas outlives scene loads, so without this check each return to the menu would add
    // another copy.
    if (!DIContainer::AsSingle<MetaCanvas>()) {
        CreatePersistent(_metaCanvas).Inject();
    }
    _services.CreateAndInject<LiquidationAnimations>().Init(*this);
    CoverScreen();
}

void MenuManager::InitMenu() {
    ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    progress.UpdateValues();

    CanvasesInterlayer& canvases = CanvasesInterlayer::Instance();
    canvases.InitMetaCanvas(DIContainer::AsSingle<MetaCanvas>());
    canvases.TriggerMetaCanvas(GetConfigs());
    canvases.Init();
    apps::ADSManager::LoadRewardedVideo();

    // Compares with the size of group 0: if it holds 5 levels, global levels 1 to 5 go straight to
    // the main scene and 6 opens the menu. The early return leaves the screen covered and logs no
    // open event.
    if (progress.GlobalLevelID() <= DIContainer::AsSingle<ILevelsGroup>()->GetLevelsInMissionAmount(0)) {
        GameScenes::LoadMainSceneAsync();
        return;
    }

    OpenedEvent();
    canvases.InitMenuCanvas(DIContainer::AsSingle<MenuCanvas>());
    canvases.TriggerMenuCanvas(GetConfigs());
    UncoverScreen(/*blockTouchesMeanwhile=*/true);
    // The flag is exchanged only after the level test passes, so a menu opened at level 6 does not
    // use up the showing. At 7 or above it is set, and later visits skip the offers while it stays
    // set.
    if (progress.GlobalLevelID() >= kFirstLevelWithOffers &&
        !std::exchange(GameStates::Get().IsStartupPopupsShowed, true)) {
        DIContainer::AsSingle<MetaCanvas>()->ShowOffersSequence();
    }
    DIContainer::AsSingle<IAudioManager>()->PlayMusic(_gameSettings->MainMenuMusic());
}

void MenuManager::OpenedEvent() const {
    apps::EventsLogger::ProgressMenuOpenEvent(LevelRecords::Menu());
}

void MenuManager::ClosedEvent() const {
    apps::EventsLogger::ProgressMenuCloseEvent(
        {LevelRecords::Menu(), LevelRecords::Seconds(), LevelRecords::kWholeProgress, /*ContinueValue=*/0});
}

} // namespace quietus
