#pragma once

namespace quietus {

class TypeRegistry;

// Doors, lights, props, drops, hazards and the authoring aids.
void RegisterObjectTypes(TypeRegistry& types);

} // namespace quietus
