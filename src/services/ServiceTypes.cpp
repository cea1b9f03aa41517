#include "services/ServiceTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
