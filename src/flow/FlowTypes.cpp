#include "flow/FlowTypes.h"

#include "flow/levels/Level.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<Level>();
}

} // namespace quietus
