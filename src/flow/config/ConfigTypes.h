#pragma once

namespace quietus {

class TypeRegistry;

// Makes the configuration assets known to content.
void RegisterConfigTypes(TypeRegistry& types);

} // namespace quietus
