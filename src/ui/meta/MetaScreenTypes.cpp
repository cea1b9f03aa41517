#include "ui/meta/MetaScreenTypes.h"

#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterMetaScreenTypes(TypeRegistry& types) {
    types.Add<>();
}

} // namespace quietus
