#pragma once

namespace quietus {

class TypeRegistry;

// The three canvases, with the level's screens, the HUD and the home screen.
void RegisterCanvasTypes(TypeRegistry& types);

} // namespace quietus
