/*
 * Declares the call that enters the exit components in a type registry.
 */
#pragma once

namespace quietus {

class TypeRegistry;

void RegisterExitTypes(TypeRegistry& types);

} // namespace quietus
