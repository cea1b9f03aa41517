#pragma once

namespace quietus {

class TypeRegistry;

// The composition root, the scenes' managers and overlays, and the level catalogue.
void RegisterSceneTypes(TypeRegistry& types);

} // namespace quietus
