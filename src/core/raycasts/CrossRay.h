#pragma once

#include "platform/input/Input.h"
#include "platform/object/Node.h"

namespace quietus {

class Camera;
class FieldVisitor;

enum class NormalAxis { Vertical = 0, Horizontal = 1 };

// Where a camera's ray through a position on the surface crosses a fixed plane: the horizontal one at y = offset, or
// the vertical one at z = -offset.
class CrossRay {
public:
    CrossRay() = default;
    // Throws without a camera.
    CrossRay(Ref<Camera> camera, NormalAxis normalAxis, float offset);

    void Describe(FieldVisitor& fields);

    // A miss leaves `Point` as it was.
    void ThrowRaycast(Vec2 castPosition = Input::PointerPosition());
    // The same, also answering the point, or zero for a miss.
    bool ThrowRaycast(Vec2 castPosition, Vec3& point);

    bool IsReached() const { return _isReached; }
    const Vec3& Point() const { return _point; }

    // Outlines the plane with a yellow square, which stays until the node is destroyed.
    Ref<Node> DrawDebugShape() const;

private:
    // Zero for an unknown axis, which no ray then reaches.
    Vec3 Normal() const;
    Vec3 Center() const;

    Ref<Camera> m_Camera;
    float m_Offset = 0.f;
    NormalAxis m_NormalAxis = NormalAxis::Vertical;
    bool _isReached = false;
    Vec3 _point;
};

} // namespace quietus
