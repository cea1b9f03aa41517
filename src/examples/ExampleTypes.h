#pragma once

namespace quietus {

class TypeRegistry;

// Makes the component and asset classes of this folder, and of those below it, known to content.
void RegisterExampleTypes(TypeRegistry& types);

} // namespace quietus
