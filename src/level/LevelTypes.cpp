#include "level/LevelTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
