#include "core/CoreTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
