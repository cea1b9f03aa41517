#include "ui/meta/MetaScreenTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/meta/boxes/BoxScreenTypes.h"

namespace quietus {

void RegisterMetaScreenTypes(TypeRegistry& types) {
    RegisterBoxScreenTypes(types);
}

} // namespace quietus
