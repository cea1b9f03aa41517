#include "ui/screens/ScreenTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
