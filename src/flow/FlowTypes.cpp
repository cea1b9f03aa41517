#include "flow/FlowTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
