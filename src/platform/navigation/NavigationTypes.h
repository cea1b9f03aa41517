#pragma once

namespace quietus {

class TypeRegistry;

// Lets content name this folder's components and assets.
void RegisterNavigationTypes(TypeRegistry& types);

} // namespace quietus
