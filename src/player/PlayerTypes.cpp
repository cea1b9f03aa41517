#include "player/PlayerTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
