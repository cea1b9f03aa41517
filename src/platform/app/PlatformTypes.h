#pragma once

namespace quietus {

class TypeRegistry;

// Every component and asset class of the platform.
void RegisterPlatformTypes(TypeRegistry& types);

} // namespace quietus
