#include "characters/CharacterTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
