/*
 * Gathers the registration of the screens' types into one call that passes the same registry to
 * each group.
 */
#include "ui/screens/ScreenTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/screens/canvases/CanvasTypes.h"
#include "ui/screens/menu/MenuTypes.h"
#include "ui/screens/widgets/WidgetTypes.h"

namespace quietus {

void RegisterScreenTypes(TypeRegistry& types) {
    RegisterCanvasTypes(types);
    RegisterWidgetTypes(types);
    RegisterMenuTypes(types);
}

} // namespace quietus
