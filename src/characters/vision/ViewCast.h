#pragma once

#include "platform/math/Math.h"
#include "platform/object/Layer.h"
#include "platform/physics/Shape.h"

#include <optional>
#include <vector>

namespace quietus {

// Where one ray ends: at an obstacle, or at full length.
struct ViewCastInfo {
    bool hit = false;
    Vec3 point{0.f}; // at the origin's height
    float distance = 0.f;
    float angle = 0.f;
};

// The two sides of an obstacle's edge that lies between two rays.
struct EdgeInfo {
    std::optional<Vec3> pointA;
    std::optional<Vec3> pointB;
};

// Casts the level rays from which a fan takes its outline. Angles are world yaws in degrees.
//
// A fan takes dozens of rays every frame, so the physics world is asked only once, for the obstacles within reach, and
// each ray is tested against those alone.
class ViewCaster {
public:
    ViewCaster(const Vec3& origin, float viewRadius, LayerMask obstacleMask);

    ViewCastInfo GetViewCast(float angle) const;
    // Closes in on the edge by halving the angle between the two rays.
    EdgeInfo FindEdge(const ViewCastInfo& min, const ViewCastInfo& max, int iterations, float edgeDstThreshold) const;

private:
    Vec3 _origin;
    float _viewRadius;
    std::vector<Shape> _obstacles;
};

} // namespace quietus
