/*
 * Maps between the world and a picture, for both perspective and orthographic lenses. The
 * constructor derives the combined matrix and six clipping planes once, and the view does not
 * change them later. `Project` and `Unproject` skip the matrix and share `HalfHeightAt`, so they
 * undo each other at a given depth.
 */
#include "platform/render/frame/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace quietus {

View::View(const Lens& lens, Vec3 eye, Quat rotation, float aspect)
    : _lens(lens),
      _eye(eye),
      _axes(glm::mat3_cast(rotation)),
      _aspect(aspect),
      _halfHeightPerDepth(std::tan(glm::radians(lens.fieldOfView) / 2.f)) {
    const float size = lens.orthographicSize;
    const Mat4 projection =
        size > 0.f ? glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, lens.nearPlane, lens.farPlane)
                   : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearPlane, lens.farPlane);
    // The eye moves to the origin first, then the transposed axes, which are the inverse of the
    // rotation, turn the world into view space.
    _viewProjection = projection * glm::translate(Mat4(glm::transpose(_axes)), -eye);

    const Mat4 rows = glm::transpose(_viewProjection);
    // A point is inside while -w <= x, y, z <= w, so each plane is the last row plus or minus
    // another. They are not normalized; only the sign of a result has meaning.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

float View::HalfHeightAt(float depth) const {
    return _lens.orthographicSize > 0.f ? _lens.orthographicSize : _halfHeightPerDepth * depth;
}

Vec2 View::Project(Vec3 point) const {
    const Vec3 local = (point - _eye) * _axes;
    const float halfHeight = HalfHeightAt(local.z);
    // In the plane of a perspective eye the half height is zero, so the centre stands in for a
    // division by zero.
    return std::abs(halfHeight) < 1e-6f ? Vec2(0.f) : Vec2(local.x / _aspect, local.y) / halfHeight;
}

// `depth` is measured along the forward axis, as in `DepthOf`, not as distance from the eye.
Vec3 View::Unproject(Vec2 place, float depth) const {
    return _eye + _axes * Vec3(Vec2(place.x * _aspect, place.y) * HalfHeightAt(depth), depth);
}

bool View::Sees(const Bounds& bounds) const {
    // Tests the corner farthest along each plane's normal; if even that is outside, the whole box
    // is. A box near a corner of the view may pass although nothing of it shows.
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return plane.x * (plane.x > 0.f ? bounds.max.x : bounds.min.x) +
                   plane.y * (plane.y > 0.f ? bounds.max.y : bounds.min.y) +
                   plane.z * (plane.z > 0.f ? bounds.max.z : bounds.min.z) + plane.w >=
               0.f;
    });
}

} // namespace quietus
