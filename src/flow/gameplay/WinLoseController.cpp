#include "flow/gameplay/WinLoseController.h"

#include "characters/base/CharacterDamageInfo.h"
#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "core/events/LevelReports.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "flow/scenes/GameScenes.h"
#include "flow/services/TimescaleManager.h"
#include "flow/services/VibrationManager.h"
#include "level/drops/DropableBox.h"
#include "level/rewards/IPlayerKillRewardsLevelContext.h"
#include "platform/object/Scenes.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/canvases/CanvasesInterlayer.h"

namespace quietus {

WinLoseController::WinLoseController(EnemiesController& enemiesController, const Configs& configs)
    : _enemiesController(enemiesController), _configs(configs) {}

void WinLoseController::Inject() {
    DIContainer::Register<WinLoseController>(this);
}

void WinLoseController::CallWin() {
    if (std::exchange(_isLevelEnded, true)) {
        return;
    }
    CanvasesInterlayer::Instance().CallWin();
    DIContainer::AsSingle<IPlayerKillRewardsLevelContext>()->AddCompleteLevelReward();
    EndLevel("Win");
    DIContainer::AsSingle<IMakeCompleted>()->MakeCompleted();
    DIContainer::AsSingle<VibrationManager>()->LevelEnd();
}

void WinLoseController::CallLose(const CharacterDamageInfo& info) {
    if (std::exchange(_isLevelEnded, true)) {
        return;
    }
    CanvasesInterlayer::Instance().CallLose();
    DIContainer::AsSingle<ILevelsData>()->ResetPlayerCycleProgress(/*isSaveLastLevel=*/true);
    EndLevel("Lose");
    DIContainer::AsSingle<IMakeFailed>()->MakeFailed(0, info.Reason);
    _enemiesController->CalmdownAliveEnemies();
    DIContainer::AsSingle<VibrationManager>()->LevelEnd();
}

void WinLoseController::CallWinWithKillingEveryone() {
    if (std::exchange(_isLevelEnded, true)) {
        return;
    }
    _enemiesController->KillEveryone(/*autoCollectRewards=*/true);
    CanvasesInterlayer::Instance().CallWin();
    EndLevel("Win");
    DIContainer::AsSingle<IMakeCompleted>()->MakeCompleted();
    for (const Ref<DropableBox>& box : Scenes::FindAll<DropableBox>()) {
        box->OpenBox(/*instantClaim=*/true);
    }
}

void WinLoseController::Revive() const {
    DIContainer::AsSingle<ILevelsData>()->ResetToSavedLevel();
    DIContainer::AsSingle<AbilitiesSystem>()->ResetPlayerHealth();
    GameScenes::ReloadScene(/*async=*/false);
}

void WinLoseController::RestartPlayerLevelCycle() const {
    DIContainer::AsSingle<ILevelsData>()->ResetPlayerCycleProgress(/*isSaveLastLevel=*/false);
    GameScenes::ReloadScene(/*async=*/false);
}

void WinLoseController::SendKilledEnemiesMap() const {
    apps::EventValues kills;
    for (const auto& [name, count] : _enemiesController->GetKilledEnemiesMap()) {
        kills.push_back({name, count});
    }
    apps::EventsLogger::CustomEvent("EnemiesKilledMap:", kills);
}

void WinLoseController::EndLevel(const char* soundGroup) {
    DIContainer::AsSingle<ThrowablesInterlayer>()->DropEverything();
    DIContainer::AsSingle<TimescaleManager>()->ReturnGameSpeed();
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup(soundGroup);
}

} // namespace quietus
