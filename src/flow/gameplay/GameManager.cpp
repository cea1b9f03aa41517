/*
 * Brings up the gameplay scene and ticks it. Inject registers the manager and makes the first
 * services behind a covered screen, then SetUpScene sets the level up, at once or when the scene
 * has loaded. InitGame goes in a fixed order: run data, canvases, the level and its look, the
 * camera, the player and enemies, and last the reveal. OnFrame ticks nothing until all of that has
 * succeeded, and a failure leaves its reason in the shared LevelStatus.
 */
#include "flow/gameplay/GameManager.h"

#include "characters/registry/EnemiesController.h"
#include "characters/registry/SlowmoHelperController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/config/ProjectilesContainer.h"
#include "flow/gameplay/LevelLook.h"
#include "flow/gameplay/LevelWiring.h"
#include "flow/gameplay/LevelsManager.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/levels/Level.h"
#include "flow/progress/DropablesCounter.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/MissionData.h"
#include "level/drops/DropablesFactory.h"
#include "level/exits/ExitController.h"
#include "level/explosions/ExplosionUtils.h"
#include "level/lights/LevelLightSwitcherModel.h"
#include "level/liquidation/LiquidationAnimations.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "level/projectiles/ProjectilesFactory.h"
#include "level/rewards/MoneySpawner.h"
#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/object/Scenes.h"
#include "platform/render/Light.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/camera/CameraController.h"
#include "player/camera/SlowmoKillingSequencer.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "services/ads/ADSManager.h"
#include "ui/screens/canvases/CanvasesInterlayer.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/hud/TotalCoinsText.h"

namespace quietus {
namespace {

constexpr float kAppearanceDustDelay = 0.1f; // seconds
// Applied in RevealLevel and taken back to 0 by MakeStarted.
constexpr float kCameraLeanForOffer = 2.f;

// An error that names no file of its own comes from something that the level's file places.
std::string InLevelFile(const std::exception& error) {
    // A ContentError passes through unchanged, as it already names its file.
    if (dynamic_cast<const ContentError*>(&error)) {
        return error.what();
    }
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    const std::string& level =
        DIContainer::AsSingle<ILevelsGroup>()->GetLevelPrefab(progress.MissionID(), progress.MissionLevelID()).Name();
    // In a level named "Dock", the error "no door" becomes "Dock.json: no door". Without a name
    // the text stays as it is.
    return level.empty() ? error.what() : fmt::format("{}.json: {}", level, error.what());
}

} // namespace

// The status lives in Statics and not in this object, so it does not end with the manager.
const LevelStatus& GameManager::Status() {
    return Statics::Get<LevelStatus>();
}

void GameManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _levelManager, _cameraController, _environment, _prefabsContainer, _projectilesContainer);
}

void GameManager::Inject() {
    // The registrations come first, so that a service made below can already find this manager
    // while it is being injected.
    DIContainer::Register<IMakeStarted>(this);
    DIContainer::Register<IMakeFailed>(this);
    DIContainer::Register<IMakeCompleted>(this);
    DIContainer::Register<GameManager>(this);

    _slowmoHelper = _services.CreateAndInject<SlowmoHelperController>();
    _enemiesController = _services.CreateAndInject<EnemiesController>();
    _services.CreateAndInject<LiquidationAnimations>().Init(*this);
    // Kept in a field, like the two services above, because OnFrame ticks it. The services that
    // need nothing more than their Init here are not.
    _moneySpawner = _services.CreateAndInject<MoneySpawner>();
    _moneySpawner->Init(GetConfigs(), *_prefabsContainer, *this);
    _services.CreateAndInject<ExplosionUtils>().Init(GetConfigs(), *_prefabsContainer);
    _services.CreateAndInject<DropablesFactory>().Init(GetConfigs());
    // RevealLevel uncovers the screen once the level is in place.
    CoverScreen();
}

void GameManager::OnInitialize() {
    // Clears the previous level's result. A finished status left in place would make MakeCompleted
    // and MakeFailed return at once.
    Statics::Get<LevelStatus>() = {};
    GameSceneManager::OnInitialize();
}

// Within the scene's own load, the level waits for the rest of the scene to be made.
void GameManager::SetUpScene() {
    if (Scenes::IsChanging()) {
        Scenes::OnLoaded().Connect(this, [this](const std::string&) { SetUpLevel(); });
    } else {
        SetUpLevel();
    }
}

// The level, and the canvases that need both it and the rest of the scene, are set up whole: nothing of a level that
// fails part of the way runs, the start steps of what it makes included. The player is told instead, and the error is
// logged. The game goes on, as the menu is a button away.
void GameManager::SetUpLevel() {
    // The flag is set before the work starts, so a second call returns even if the first one
    // failed: one manager tries the set-up once.
    if (std::exchange(_hasTriedSetUp, true)) {
        return;
    }
    try {
        Scenes::SetUpWhole([this] {
            InitGame();
            CanvasesInterlayer::Instance().TriggerGameplayCanvas();
            CanvasesInterlayer::Instance().TriggerMetaCanvas(GetConfigs());
        });
    } catch (const std::exception& error) {
        // Worked out once, so that the status, the screen and the log all give the same text.
        const std::string reason = InLevelFile(error);
        Statics::Get<LevelStatus>().refusal = reason;
        DIContainer::AsSingle<MetaCanvas>()->ShowLevelRefused(reason);
        Log::Exception(ContentError(reason), "the set-up of the level");
        return;
    }
    // Reached only if nothing threw. OnFrame depends on this, as _levelLightSwitcherModel stays
    // null until InitGame makes it.
    _isLevelSetUp = true;
}

void GameManager::OnFrame() {
    if (!_isLevelSetUp) {
        return;
    }
    _enemiesController->Update();
    _levelLightSwitcherModel->Update();
    _moneySpawner->Update();
    // Read on each frame, so a change of the setting takes effect during play. InitGame sets the
    // helper up either way.
    if (GetConfigs().SlowmoHelperSettings.IsUseSlowmoHelper) {
        _slowmoHelper->Update();
    }
}

void GameManager::InitGame() {
    // Comes first because it updates the progress values, and LevelLook reads the mission from
    // them further down.
    BeginLevelData();
    CanvasesInterlayer::Instance().InitGameplayCanvas(DIContainer::AsSingle<GameplayCanvas>());
    _services.CreateAndInject<WinLoseController>(*_enemiesController, GetConfigs());
    DIContainer::AsSingle<MetaCanvas>()->SetActiveMetaPanel(true);
    _services.CreateAndInject<UIEventsCatcher>();

    // The steps below take the mission data and the level from _levelManager, so its Init comes
    // before them.
    _levelManager->Init();
    // A mission may leave its music empty. A name that is given is checked before it is played,
    // and the check is told which field it came from.
    if (const std::string& music = _levelManager->CurrentMissionData().MusicID; !music.empty()) {
        RequireSound(*DIContainer::AsSingle<IAudioManager>(), _levelManager->CurrentMissionData(), "MusicID", music);
        DIContainer::AsSingle<IAudioManager>()->PlayMusic(music);
    }
    const Level& level = *_levelManager->GetLevel();
    const LevelLook look(level, GetConfigs());
    // Painting comes before PopulateLevel, because the look handed on there reads the wall and
    // floor materials back from the pieces.
    look.SetupLevelMaterials();

    // Needed before PopulateLevel, which dereferences _camera for the player and the sequencer.
    _camera = _cameraController.Instantiate();
    _environment.Instantiate();
    _slowmoHelper->Init(GetConfigs(), *_enemiesController);

    PopulateLevel(level, look);
    apps::ADSManager::LoadRewardedVideo();
    _levelLightSwitcherModel = _services.CreateAndInject<LevelLightSwitcherModel>();
    // The scene has to hold a light by now, as the first one found is passed on by reference.
    _levelLightSwitcherModel->Init(*DIContainer::AsSingle<GameplayCanvas>(), GetConfigs(), *Scenes::FindFirst<Light>());
    RevealLevel();
}

void GameManager::BeginLevelData() {
    // The counter is static, so drops left over from the last level would otherwise show up in
    // this level's loot report.
    DropablesCounter::Clear();
    ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    progress.UpdateValues();
    GameStates::Get().IsStartupPopupsShowed = true;
    GameStates::Get().IsGameWasStarted = true;

    // A mission starts without abilities and with its rewards between levels reset. Each later
    // level takes back the abilities that MakeCompleted saved.
    if (DIContainer::AsSingle<AbilitiesSystem>()->IsCurrentLevelIsFirstLevelOfMission()) {
        DIContainer::AsSingle<AbilitiesSystem>()->CleanupAbilities();
        RewardsBetweenLevelsFileProvider::Reset();
    } else {
        DIContainer::AsSingle<AbilitiesSystem>()->RestoreAbilities();
    }
}

void GameManager::PopulateLevel(const Level& level, const LevelLook& look) {
    const Configs& configs = GetConfigs();
    const PrefabsContainer& prefabs = *_prefabsContainer;
    EnemiesController& enemies = *_enemiesController;

    // A level may have no exit; the enemies are then given an empty Ref.
    const Ref<ExitController> exit = level.GetComponentInChildren<ExitController>();
    if (exit) {
        exit->Init(enemies, configs, nullptr, prefabs);
    }
    // Created bare, because the player's Init needs a reference to it while its own Init needs the
    // enemies, which in turn need the player.
    auto& sequencer = _services.Create<SlowmoKillingSequencer>();
    PlayerContainer& player = CreatePlayer(sequencer);
    enemies.Init(configs, player, exit, prefabs);
    sequencer.Init(*_camera, enemies, *this, configs);
    _camera->Init(configs, look.FogColor());
    _camera->SetLookupTarget(player.GetNode(), /*isSmoothlyReturn=*/false);

    // Comes after the Init calls above, since the wiring hands the enemies and the camera on to
    // the objects in the level.
    const LevelWiring wiring{level, configs, prefabs, enemies, _camera};
    wiring.InitCharacters(_services.Create<ProjectilesFactory>(*_projectilesContainer));
    if (configs.NoiseSettings.IsUseNoise) {
        wiring.InitNoiseListeners();
    }
    wiring.InitInsideLevelObjects(look);
}

PlayerContainer& GameManager::CreatePlayer(SlowmoKillingSequencer& sequencer) {
    const Node& start = *_levelManager->GetLevel()->PlayerPoint;
    PlayerContainer& player = *_prefabsContainer->PlayerContainer.Instantiate(start.Position(), kNoRotation);
    // The camera, the enemies and the sequencer get their own Init only after this method returns,
    // so the player can keep these references but not yet count on what they hold.
    player.Init(GetConfigs(), *_camera, *_enemiesController, *_prefabsContainer, sequencer);
    // Set again after Init, together with the direction, so that the player ends up on the start
    // point and facing its way whatever Init did to the node.
    player.GetNode().SetPosition(start.Position());
    player.GetNode().SetForward(start.Forward());
    // Scheduled on the player itself, which the step holds by reference. The template is copied,
    // and the dust appears where the player stands by then, not at the start point.
    player.After(kAppearanceDustDelay, [&player, dust = _prefabsContainer->FirstPlayerAppearanceDust] {
        dust.Instantiate(player.Position() + kUp);
    });
    player.SetPossibleLeanCamera(false);
    return player;
}

void GameManager::RevealLevel() const {
    const AbilitiesSystem& abilities = *DIContainer::AsSingle<AbilitiesSystem>();
    if (abilities.IsShowAbliltyPanelLevel() || abilities.IsProposeHealToPlayer()) {
        _camera->SetVerticalLeanTarget(kCameraLeanForOffer);
    }
    UncoverScreen(/*blockTouchesMeanwhile=*/false);

    if (GameStates::IsTeachingToThrow()) {
        const ThrowableConfigs& throwables = GetConfigs().ThrowableConfigs;
        // Sets the amount outright, so the lesson has the same number of throwables whatever the
        // player owned.
        DIContainer::AsSingle<ThrowablesInterlayer>()->SetExactThrowablesAmount(throwables.TutorialThrowable,
                                                                                throwables.TutorialThrowablesAmount);
    }
    const MetaCanvas& meta = *DIContainer::AsSingle<MetaCanvas>();
    meta.MoneyPanel()->SetCanCount(true);
    meta.DiamondPanel()->SetCanCount(true);
}

} // namespace quietus
