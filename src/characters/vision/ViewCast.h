#pragma once

#include "platform/math/Math.h"
#include "platform/object/Layer.h"

#include <optional>

// The level rays from which vision fans and noise rings take their outline. Angles are world yaws in degrees.

namespace quietus {

// Where one ray ends: at an obstacle, or at full length.
struct ViewCastInfo {
    static ViewCastInfo GetViewCast(const Vec3& origin, float angle, float viewRadius, LayerMask obstacleMask);

    bool hit = false;
    Vec3 point{0.f}; // at the origin's height
    float distance = 0.f;
    float angle = 0.f;
};

// The two sides of an obstacle's edge that lies between two rays.
struct EdgeInfo {
    static EdgeInfo FindEdge(const Vec3& origin, const ViewCastInfo& min, const ViewCastInfo& max, float viewRadius,
                             int iterations, float edgeDistanceThreshold, LayerMask obstacleMask);

    std::optional<Vec3> pointA;
    std::optional<Vec3> pointB;
};

} // namespace quietus
