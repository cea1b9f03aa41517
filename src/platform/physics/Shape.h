#pragma once

#include "platform/math/Math.h"

#include <optional>

namespace quietus {

// A box or a capsule placed in the world, and the exact tests between them. A sphere is a capsule whose two ends meet.
struct Shape {
    enum class Kind { Box, Capsule };

    static Shape Box(Vec3 center, Quat rotation, Vec3 halfSize);
    static Shape Sphere(Vec3 center, float radius);
    // `halfLength` runs along the rotation's y axis, from the centre to the middle of either cap.
    static Shape Capsule(Vec3 center, Quat rotation, float radius, float halfLength);

    // Half the size of the axis-aligned box around the shape.
    Vec3 Extents() const;
    // Scaled away to nothing, so that it touches nothing.
    bool IsEmpty() const;

    bool operator==(const Shape&) const = default;

    Kind kind = Kind::Box;
    Vec3 center{0.f};
    glm::mat3 axes{1.f};
    Vec3 halfSize{0.f}; // of the box, or of the capsule's inner segment
    float radius = 0.f;
};

struct ShapeHit {
    float distance = 0.f;
    Vec3 normal{0.f};
};

// Where a ray of unit direction first enters the shape. A ray that starts inside it does not hit.
std::optional<ShapeHit> Intersect(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

bool Overlaps(const Shape& a, const Shape& b);

// Whether the whole shape lies within `kWorldReach` of the origin.
bool IsWithinReach(const Shape& shape);

} // namespace quietus
