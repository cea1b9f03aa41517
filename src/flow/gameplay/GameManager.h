#pragma once

#include "core/events/LevelReports.h"
#include "flow/gameplay/LevelStatues.h"
#include "flow/scenes/GameSceneManager.h"
#include "platform/content/Template.h"

namespace quietus {

class CameraController;
class EnemiesController;
class Level;
class LevelLightSwitcherModel;
class LevelLook;
class LevelsManager;
class MoneySpawner;
class PlayerContainer;
class PrefabsContainer;
class ProjectilesContainer;
class SlowmoHelperController;
class SlowmoKillingSequencer;

// The manager of the gameplay scene. It makes the level's services, sets the level up within one frame, ticks the
// services, and records the level's start and end.
class GameManager final : public GameSceneManager, public IMakeStarted, public IMakeFailed, public IMakeCompleted {
public:
    // Of the level being played, or the last one.
    static const LevelStatus& Status();

    void Describe(FieldVisitor& fields) override;
    void Inject() override;

    void MakeStarted() override;
    void MakeCompleted() override;
    void MakeFailed(int progress, const std::string& reason) override;

private:
    void OnInitialize() override;
    void SetUpScene() override;
    void OnFrame() override;

    void InitGame();
    static void BeginLevelData();
    void PopulateLevel(const Level& level, const LevelLook& look);
    PlayerContainer& CreatePlayer(SlowmoKillingSequencer& sequencer);
    void RevealLevel() const;
    void SetUpLevel();

    Ref<LevelsManager> _levelManager;
    Template<CameraController> _cameraController;
    Template<> _environment;
    Ref<PrefabsContainer> _prefabsContainer;
    Ref<ProjectilesContainer> _projectilesContainer;

    LevelStatueStarted _startStatue;
    LevelStatueFailed _failedStatue;
    LevelStatueCompleted _completedStatue;

    Ref<CameraController> _camera;
    Ref<EnemiesController> _enemiesController;
    Ref<MoneySpawner> _moneySpawner;
    Ref<SlowmoHelperController> _slowmoHelper;
    Ref<LevelLightSwitcherModel> _levelLightSwitcherModel;
    bool _isLevelSetUp = false;
    bool _hasTriedSetUp = false;
};

} // namespace quietus
