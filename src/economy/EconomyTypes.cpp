#include "economy/EconomyTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
