#include "platform/app/PlatformTypes.h"

#include "platform/content/Palette.h"
#include "platform/content/TypeRegistry.h"
#include "platform/object/LayerNames.h"

namespace quietus {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<LayerNames, Palette>();
}

} // namespace quietus
