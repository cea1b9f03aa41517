#pragma once

namespace quietus {

class TypeRegistry;

// The panel bases and the widgets that the kit's templates use.
void RegisterWidgetTypes(TypeRegistry& types);

} // namespace quietus
