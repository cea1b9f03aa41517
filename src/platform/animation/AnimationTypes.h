#pragma once

namespace quietus {

class TypeRegistry;

// Lets content name this folder's components and assets.
void RegisterAnimationTypes(TypeRegistry& types);

} // namespace quietus
