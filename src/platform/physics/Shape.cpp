/*
 * Tests boxes and capsules against rays and against each other. Both are stored as a box grown by
 * a radius: a box has radius 0, a capsule has a half size along y alone, and a sphere has none.
 * `Intersect` turns the ray into the shape's own frame, solves there and turns the normal back.
 * `Overlaps` picks a search along the capsule's segment or a separating axis test, by kind.
 */
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace quietus {
namespace {

constexpr float kParallel = 1e-8f;
constexpr float kSmallestShape = 1e-5f; // world units
constexpr int kSegmentSearchSteps = 20; // halvings: a millionth of the segment

// Row vector times matrix is the inverse rotation.
Vec3 ToLocal(const Shape& shape, Vec3 point) {
    return (point - shape.center) * shape.axes;
}

// Clips the ray against three pairs of faces, keeping the latest entry and the earliest exit. With
// half size 1, from x = -3 towards +x, it enters at 2 and leaves at 4, and the normal is -x.
std::optional<ShapeHit> IntersectBox(Vec3 halfSize, Vec3 origin, Vec3 direction, float maxDistance) {
    ShapeHit entry{-1.f, Vec3{0.f}};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kParallel) {
            // A ray parallel to these faces never crosses them, so it either misses outright or is
            // not limited by them.
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float facing = direction[axis] > 0.f ? -1.f : 1.f;
        const float near = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {near, Vec3{0.f}};
            entry.normal[axis] = facing;
        }
    }
    // The entry starts at -1, so a ray that starts inside, or has no direction, is still negative
    // here and misses.
    if (entry.distance < 0.f || entry.distance > exit) {
        return std::nullopt;
    }
    return entry;
}

// The first t >= 0 at which |origin + t * direction| falls to the radius.
std::optional<float> FirstContact(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    if (speedSquared < kParallel) {
        return std::nullopt;
    }
    const float closestAt = -glm::dot(origin, direction) / speedSquared;
    const Vec3 closest = origin + direction * closestAt;
    const float depthSquared = radius * radius - glm::dot(closest, closest);
    if (depthSquared < 0.f) {
        return std::nullopt;
    }
    // Steps back half a chord from the closest approach: from x = -5 towards +x with radius 1,
    // that is 5 - 1 = 4. Dividing by the squared speed keeps t right for a direction shorter than
    // one, such as the flattened one used for a capsule's side.
    const float t = closestAt - std::sqrt(depthSquared / speedSquared);
    return t >= 0.f ? std::optional{t} : std::nullopt;
}

// From the nearest point of a box around the origin to the point.
Vec3 OffsetFromBox(Vec3 point, Vec3 halfSize) {
    return point - glm::clamp(point, -halfSize, halfSize);
}

std::optional<ShapeHit> IntersectCapsule(const Shape& capsule, Vec3 origin, Vec3 direction, float maxDistance) {
    // Must come first, as the parts are tested one by one below: from the centre of a capsule of
    // half length 3 and radius 1, a ray going up would otherwise hit the upper cap's sphere at 2.
    if (glm::length(OffsetFromBox(origin, capsule.halfSize)) < capsule.radius) {
        return std::nullopt;
    }

    constexpr Vec3 kAcross{1.f, 0.f, 1.f};
    // Seen along y, the side is a circle. A contact beyond the segment's ends is discarded and
    // left to the caps, as is a ray that runs parallel to y.
    std::optional<float> first = FirstContact(origin * kAcross, direction * kAcross, capsule.radius);
    if (first && std::abs(origin.y + direction.y * *first) > capsule.halfSize.y) {
        first.reset();
    }
    for (const Vec3& cap : {capsule.halfSize, -capsule.halfSize}) {
        const auto t = FirstContact(origin - cap, direction, capsule.radius);
        if (t && (!first || *t < *first)) {
            first = t;
        }
    }
    if (!first || *first > maxDistance) {
        return std::nullopt;
    }
    // On the surface the offset from the segment is as long as the radius, so the division gives a
    // unit normal.
    return ShapeHit{*first, OffsetFromBox(origin + direction * *first, capsule.halfSize) / capsule.radius};
}

// Both kinds are a box grown by a radius, and the distance from a box is convex along the capsule's segment.
bool OverlapsCapsule(const Shape& shape, const Shape& capsule) {
    const Vec3 middle = ToLocal(shape, capsule.center);
    const Vec3 along = (capsule.axes[1] * capsule.halfSize.y) * shape.axes;
    float low = -1.f;
    float high = 1.f;
    for (int step = 0; step < kSegmentSearchSteps; ++step) {
        const float t = (low + high) / 2.f;
        // The sign of `offset` along the segment tells whether the distance grows with t. If it
        // does, the nearest point lies lower, and the upper half is dropped.
        const Vec3 offset = OffsetFromBox(middle + along * t, shape.halfSize);
        if (glm::length(offset) <= shape.radius + capsule.radius) {
            return true;
        }
        (glm::dot(offset, along) > 0.f ? high : low) = t;
    }
    return false;
}

bool SeparatesBoxes(Vec3 axis, const Shape& a, const Shape& b) {
    // Parallel edges have no usable cross product, and an axis of zero length can't separate
    // anything.
    if (glm::dot(axis, axis) < kParallel) {
        return false;
    }
    // Sums the half widths of both boxes along the axis. The axis needn't be a unit vector, since
    // both sides of the comparison scale with it. Boxes that just touch are not separated.
    const float reach = glm::dot(glm::abs(axis * a.axes), a.halfSize) + glm::dot(glm::abs(axis * b.axes), b.halfSize);
    return std::abs(glm::dot(b.center - a.center, axis)) > reach;
}

// Two boxes are apart exactly when one of 15 axes separates them: three face normals of each, and
// nine cross products of their edges.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    for (int i = 0; i < 3; ++i) {
        if (SeparatesBoxes(a.axes[i], a, b) || SeparatesBoxes(b.axes[i], a, b)) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (SeparatesBoxes(glm::cross(a.axes[i], b.axes[j]), a, b)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 halfSize) {
    return {Kind::Box, center, glm::mat3_cast(rotation), glm::abs(halfSize), 0.f};
}

Shape Shape::Sphere(Vec3 center, float radius) {
    return {Kind::Capsule, center, glm::mat3{1.f}, Vec3{0.f}, radius};
}

Shape Shape::Capsule(Vec3 center, Quat rotation, float radius, float halfLength) {
    // A negative half length becomes 0, which leaves a sphere.
    return {Kind::Capsule, center, glm::mat3_cast(rotation), Vec3{0.f, std::max(halfLength, 0.f), 0.f}, radius};
}

Vec3 Shape::Extents() const {
    // A box of half size (1, 2, 3) turned 90 degrees about z gives (2, 1, 3).
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

bool Shape::IsEmpty() const {
    // A box is empty only if all three sides are, so a flat one still counts. A capsule goes by
    // its radius, however long it is.
    return (kind == Kind::Box ? std::max({halfSize.x, halfSize.y, halfSize.z}) : radius) < kSmallestShape;
}

std::optional<ShapeHit> Intersect(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 localOrigin = ToLocal(shape, origin);
    const Vec3 localDirection = direction * shape.axes;
    auto hit = shape.kind == Shape::Kind::Box ? IntersectBox(shape.halfSize, localOrigin, localDirection, maxDistance)
                                              : IntersectCapsule(shape, localOrigin, localDirection, maxDistance);
    if (hit) {
        hit->normal = shape.axes * hit->normal;
    }
    return hit;
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (b.kind == Shape::Kind::Capsule) {
        return OverlapsCapsule(a, b);
    }
    // The capsule goes second, because only the second argument is searched as a segment.
    return a.kind == Shape::Kind::Capsule ? OverlapsCapsule(b, a) : BoxesOverlap(a, b);
}

bool IsWithinReach(const Shape& shape) {
    return IsWithinReach(glm::abs(shape.center) + shape.Extents());
}

} // namespace quietus
