#pragma once

namespace quietus {

class TypeRegistry;

// Makes the boxes, their slots and screens, the contracts and the preview scenes known to content.
void RegisterBoxScreenTypes(TypeRegistry& types);

} // namespace quietus
