/*
 * Registers the flow's types: the config and scene groups through their own functions, the cheats
 * and `Level` directly. `GlobalCheatsBehaviour` is not added itself, only its two subclasses.
 */
#include "flow/FlowTypes.h"

#include "flow/cheats/DebugOptions.h"
#include "flow/cheats/SceneCheats.h"
#include "flow/config/ConfigTypes.h"
#include "flow/levels/Level.h"
#include "flow/scenes/SceneTypes.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterFlowTypes(TypeRegistry& types) {
    RegisterConfigTypes(types);
    RegisterSceneTypes(types);
    types.Add<CheatSettings, GameplayCheatsBehaviour, MenuCheatsBehaviour, DebugOptions>();
    types.Add<Level>();
}

} // namespace quietus
