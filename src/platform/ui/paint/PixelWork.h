// Preparing pictures for the atlas. All results are premultiplied by alpha.
#pragma once

#include "platform/render/flat/Pixels.h"

struct SDL_Surface;

namespace quietus::pixel_work {

// An SVG or PNG file, with its longer side about `longSide` pixels long. Throws when it cannot be read.
Pixels Decode(const std::filesystem::path& file, int longSide);
// Copies the surface as it is and frees it. Empty for null.
Pixels Adopt(SDL_Surface* surface);

// Halved for as long as its longer side stays at or above `longSide`.
Pixels ShrunkToward(Pixels pixels, int longSide);
// A white silhouette grown by `radius` pixels; the picture gains ceil(radius) pixels on every side.
Pixels Grown(const Pixels& pixels, float radius);
// Cuts off the transparent margins and returns where the remainder began.
glm::ivec2 Trim(Pixels& pixels);

} // namespace quietus::pixel_work
