#include "app/Game.h"

#include "characters/CharacterTypes.h"
#include "core/CoreTypes.h"
#include "economy/EconomyTypes.h"
#include "examples/ExampleTypes.h"
#include "flow/FlowTypes.h"
#include "level/LevelTypes.h"
#include "player/PlayerTypes.h"
#include "services/ServiceTypes.h"
#include "services/integration/AppsIntegration.h"
#include "services/pubcore/VTManager.h"
#include "ui/meta/MetaScreenTypes.h"
#include "ui/screens/ScreenTypes.h"

namespace quietus {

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

GameDefinition QuietusGame() {
    return {.registerTypes = RegisterGameTypes,
            .beforeFirstScene = pubcore::VTBootstrapper::ExecuteVTManager,
            .firstScene = "Boot",
            .afterFirstScene = apps::AppsIntegration::AutoInitialize};
}

} // namespace quietus
