#include "core/CoreTypes.h"

#include "core/settings/Senser.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<SenserInfo>();
}

} // namespace quietus
