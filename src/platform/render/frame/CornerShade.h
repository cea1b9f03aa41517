#pragma once

#include "platform/math/Shapes.h"
#include "platform/render/flat/Texture.h"

#include <span>
#include <vector>

namespace quietus {

// A map, seen from above, of how much floors darken near walls. It is repainted only when the walls change.
class CornerShade {
public:
    // The rectangle that a wall stands on, in the (x, z) plane.
    struct Footprint {
        Vec2 centre;
        Vec2 halfSize;
        Vec2 axis; // of the first half size

        bool operator==(const Footprint&) const = default;
    };

    void Update(std::span<const Footprint> walls);

    // Its alpha is the darkness.
    const Texture& Map() const { return _map; }
    // The (x, z) of the map's first corner, then one over its size in world units.
    Vec4 Placement() const { return _placement; }

private:
    std::vector<Footprint> _walls;
    Texture _map{IntVec2(1)};
    Vec4 _placement{0.f};
};

} // namespace quietus
