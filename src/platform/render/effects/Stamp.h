#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace quietus {

class DrawList;

// The white shapes that effects are made of. They are computed, and share one texture.
enum class Stamp { Soft, Disc, Ring, Wave, Square, Star, Spark, Plus, Puff, Splat, Rays };

Picture PictureOf(Stamp stamp);
// The sprite's picture, or without one the stamp's.
Picture PictureOf(const Ref<Sprite>& sprite, Stamp stamp);

// Adds the picture as a quad in the world. `right` and `up` reach from its centre to the edges of its longer side.
void AddPicture(DrawList& list, const Picture& picture, const Vec3& centre, Vec3 right, Vec3 up, const Color& color,
                float additive);

} // namespace quietus
