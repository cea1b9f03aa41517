/*
 * Describes the game to the platform as data: which classes content may use, which scenes to start
 * from, what each scene must hold, and which hooks to run around the first scene. The platform's
 * `Application` takes the result and drives it. Type registration is a function of its own because
 * `BenchmarkApplication` passes it alone, to get the game's classes without its scenes or hooks.
 */
#include "app/Game.h"

#include "characters/CharacterTypes.h"
#include "core/CoreTypes.h"
#include "economy/EconomyTypes.h"
#include "examples/ExampleTypes.h"
#include "flow/FlowTypes.h"
#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/LevelsManager.h"
#include "flow/root/ProjectContext.h"
#include "flow/root/SceneInjector.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/LoadingScreen.h"
#include "flow/scenes/LoadingView.h"
#include "flow/scenes/MenuManager.h"
#include "level/LevelTypes.h"
#include "platform/content/Content.h"
#include "platform/object/Scenes.h"
#include "player/PlayerTypes.h"
#include "services/ServiceTypes.h"
#include "services/integration/AppsIntegration.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"
#include "ui/meta/MetaScreenTypes.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MenuCanvas.h"

namespace quietus {

// Each group keeps its own list, as `RegisterCharacterTypes` does, so a new class goes into its
// group's function and this one changes only for a new group.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterServiceTypes(types);
    RegisterEconomyTypes(types);
    RegisterFlowTypes(types);
    RegisterCharacterTypes(types);
    RegisterPlayerTypes(types);
    RegisterExampleTypes(types);
    RegisterLevelTypes(types);
    RegisterScreenTypes(types);
    RegisterMetaScreenTypes(types);
}

// "Boot" is written both as the first scene and as a key of `sceneNeeds`, and the two must stay
// the same. `Of` names what a scene itself needs, while `Listing` names what its `SceneInjector`
// must list, so an entry with `Listing` also asks for the injector. Designated initialisers must
// follow the order in which `GameDefinition` declares its fields.
GameDefinition QuietusGame() {
    return {.registerTypes = RegisterGameTypes,
            .beforeFirstScene = pubcore::VTBootstrapper::ExecuteVTManager,
            .firstScene = "Boot",
            .afterFirstScene = apps::AppsIntegration::AutoInitialize,
            // The integration layer's own settings are read at launch by `AutoInitialize`.
            .sharedAssets = {Content::CheckShared<pubcore::VTConfig>},
            .sceneNeeds = {{"Boot", {SceneNeed::Of<LoadingMainScene>()}},
                           {GameScenes::s_LoadingScene, {SceneNeed::Of<LoadingView>(), SceneNeed::Of<LoadingScreen>()}},
                           {GameScenes::s_MenuScene,
                            {SceneNeed::Of<ProjectContext>(), SceneNeed::Of<SceneInjector>(),
                             SceneInjector::Listing<MenuManager>(), SceneInjector::Listing<MenuCanvas>()}},
                           {GameScenes::s_MainScene,
                            {SceneNeed::Of<ProjectContext>(), SceneNeed::Of<SceneInjector>(),
                             SceneInjector::Listing<GameManager>(), SceneInjector::Listing<LevelsManager>(),
                             SceneInjector::Listing<GameplayCanvas>()}}},
            .menuScene = GameScenes::s_MenuScene};
}

} // namespace quietus
