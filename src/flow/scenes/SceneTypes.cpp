/*
 * Registers the types of the scene flow in three groups: the root and its services, the scenes'
 * managers and overlays, and the level data. Types are named as template arguments, so a new one
 * needs its declaration included as well as an entry in one of the lists.
 */
#include "flow/scenes/SceneTypes.h"

#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/LevelsManager.h"
#include "flow/network/InternetConnectionChecker.h"
#include "flow/progress/LevelsSettings.h"
#include "flow/progress/MissionsContainer.h"
#include "flow/root/AssetInjector.h"
#include "flow/root/ProjectContext.h"
#include "flow/root/SceneInjector.h"
#include "flow/scenes/Curtain.h"
#include "flow/scenes/LoadingScreen.h"
#include "flow/scenes/LoadingView.h"
#include "flow/scenes/MenuManager.h"
#include "flow/services/GameSettings.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<ProjectContext, AssetInjector, SceneInjector, CoroutineRunner, GameSettings, InternetConnectionChecker>();
    types.Add<LoadingMainScene, LoadingView, LoadingScreen, Curtain, MenuManager, GameManager, LevelsManager>();
    types.Add<LevelsSettings, LevelInfoAsset, MissionsContainer, MissionData, MissionDefinition>();
}

} // namespace quietus
