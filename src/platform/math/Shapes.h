/*
 * Plain value types for upright rectangles, boxes along the axes and rays. They keep their corners
 * as given and never sort them, so a min above its max survives, and Rect uses exactly that to
 * express an empty overlap.
 */
#pragma once

#include "platform/math/Math.h"

namespace quietus {

// An upright rectangle, from its lowest corner to its highest.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(const Vec2& corner, const Vec2& size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The low edges belong to the rectangle and the high ones do not, so of two that share an edge
    // only one contains a point on it.
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that do not overlap give an empty result: x from 0 to 2 against 3 to 5 yields min
    // 3 and max 2, which IsEmpty reports.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds FromCenter(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    // Unlike Rect, a box contains the points on all its faces.
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    Bounds Including(const Vec3& point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Bounds Including(const Bounds& other) const { return Including(other.min).Including(other.max); }

    // The box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 size = Size();
        // Absolute columns make each turned axis add to the size instead of cancelling another. A
        // box of size (2, 1, 4) turned a quarter about y comes out as (4, 1, 2).
        return FromCenter(matrix * Vec4(Center(), 1.f), glm::abs(Vec3(matrix[0])) * size.x +
                                                            glm::abs(Vec3(matrix[1])) * size.y +
                                                            glm::abs(Vec3(matrix[2])) * size.z);
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + Normalized(direction) * distance; }
};

} // namespace quietus
