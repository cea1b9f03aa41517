/*
 * Finds where level rays from one point end. The constructor collects the obstacle shapes once,
 * `GetViewCast` tests a ray against them, and `FindEdge` casts further rays between two earlier
 * ones. Obstacles that move later are not noticed, so a caster serves for one trace.
 */
#include "characters/vision/ViewCast.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace quietus {

namespace {

// An obstacle that ends below this height above the origin does not stop a ray.
constexpr Vec3 kViewCastHeight{0.f, 0.4f, 0.f};

} // namespace

ViewCaster::ViewCaster(const Vec3& origin, float viewRadius, LayerMask obstacleMask)
    : _origin(origin), _viewRadius(viewRadius) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(origin + kViewCastHeight, viewRadius, obstacleMask)) {
        _obstacles.push_back(collider->WorldShape());
    }
}

ViewCastInfo ViewCaster::GetViewCast(float angle) const {
    const Vec3 from = _origin + kViewCastHeight;
    const Vec3 direction = DirectionOfYaw(angle);
    ViewCastInfo cast{.distance = _viewRadius, .angle = angle};
    for (const Shape& obstacle : _obstacles) {
        // The distance found so far limits the next test, so the nearest obstacle wins whatever
        // their order.
        if (const std::optional<ShapeHit> hit = Intersect(obstacle, from, direction, cast.distance)) {
            cast.hit = true;
            cast.distance = hit->distance;
        }
    }
    cast.point = _origin + direction * cast.distance;
    return cast;
}

EdgeInfo ViewCaster::FindEdge(const ViewCastInfo& min, const ViewCastInfo& max, int iterations,
                              float edgeDstThreshold) const {
    EdgeInfo edge;
    float minAngle = min.angle;
    float maxAngle = max.angle;
    for (int i = 0; i < iterations; ++i) {
        const ViewCastInfo cast = GetViewCast((minAngle + maxAngle) / 2.f);
        // A ray that ends like `min` moves the near side up, any other moves the far side down.
        // Between 10 and 12 degrees the first ray goes to 11, the next to 11.5 or 10.5. A side
        // that never moves keeps no point.
        if (cast.hit == min.hit && std::abs(min.distance - cast.distance) <= edgeDstThreshold) {
            minAngle = cast.angle;
            edge.pointA = cast.point;
        } else {
            maxAngle = cast.angle;
            edge.pointB = cast.point;
        }
    }
    return edge;
}

} // namespace quietus
