/*
 * Declares the call that adds the render types to a registry.
 */
#pragma once

namespace quietus {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace quietus
