/*
 * Grows a box around points or other boxes and carries it through a matrix.
 */
#pragma once

#include "platform/math/Math.h"

#include <limits>

namespace quietus {

// The axis-aligned box around something drawn. It starts out empty.
struct Extent {
    // Inverted limits let the first included point replace both corners without a special case.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Extent Around(Vec3 centre, Vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.f; }
    Vec3 HalfSize() const { return IsEmpty() ? Vec3(0.f) : (max - min) / 2.f; }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Extent& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Extent Transformed(const Mat4& matrix) const {
        // An empty box has a centre and half size of zero, so it would otherwise turn into a point
        // at the matrix's translation.
        if (IsEmpty())
            return *this;
        const Vec3 half = HalfSize();
        return Around(matrix * Vec4(Centre(), 1.f),
                      glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    }

    bool operator==(const Extent&) const = default;
};

} // namespace quietus
