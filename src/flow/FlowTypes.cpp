#include "flow/FlowTypes.h"

#include "flow/config/ConfigTypes.h"
#include "flow/levels/Level.h"
#include "flow/scenes/SceneTypes.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterFlowTypes(TypeRegistry& types) {
    RegisterConfigTypes(types);
    RegisterSceneTypes(types);
    types.Add<Level>();
}

} // namespace quietus
