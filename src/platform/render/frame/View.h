#pragma once

#include "platform/math/Math.h"
#include "platform/math/Shapes.h"

#include <array>

namespace quietus {

// How a camera projects, with the field of view and the size both measured vertically.
struct Lens {
    float fieldOfView = 60.f;     // degrees
    float orthographicSize = 0.f; // half the height in world units; 0 is perspective
    float nearPlane = 0.3f;
    float farPlane = 150.f;
};

// A lens at a place: the mapping between the world and one picture, whose coordinates run from -1 to 1 with y up.
class View {
public:
    View() : View(Lens(), Vec3(0.f), Quat(1.f, 0.f, 0.f, 0.f), 1.f) {}
    View(const Lens& lens, Vec3 eye, Quat rotation, float aspect);

    const Mat4& ViewProjection() const { return _viewProjection; }
    Vec3 Eye() const { return _eye; }
    Vec3 Right() const { return _axes[0]; }
    Vec3 Up() const { return _axes[1]; }
    Vec3 Forward() const { return _axes[2]; }

    float DepthOf(Vec3 point) const { return glm::dot(point - _eye, Forward()); }
    // Half the height of what the picture shows at that depth, in world units.
    float HalfHeightAt(float depth) const;
    Vec2 Project(Vec3 point) const;
    Vec3 Unproject(Vec2 place, float depth) const;
    bool Sees(const Bounds& bounds) const;

private:
    Lens _lens;
    Vec3 _eye;
    glm::mat3 _axes;
    float _aspect;
    float _halfHeightPerDepth;
    Mat4 _viewProjection;
    std::array<Vec4, 6> _planes; // facing inward
};

} // namespace quietus
