/*
 * Intersects a camera ray with an axis-aligned plane, described by a unit normal and a center
 * point derived from the axis and the offset. Each cast overwrites the stored result, which the
 * accessors then report.
 */
#include "core/raycasts/CrossRay.h"

#include "platform/content/Describe.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/LineRenderer.h"

namespace quietus {
namespace {

constexpr float kDebugSquareSide = 40.f; // world units
constexpr Color kDebugSquareColor{1.f, 1.f, 0.f, 1.f};

} // namespace

CrossRay::CrossRay(Ref<Camera> camera, NormalAxis normalAxis, float offset)
    : m_Camera(std::move(camera)), m_Offset(offset), m_NormalAxis(normalAxis) {
    if (!m_Camera) {
        throw std::invalid_argument("camera is null");
    }
}

void CrossRay::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_Camera, m_Offset, m_NormalAxis);
}

void CrossRay::ThrowRaycast(Vec2 castPosition) {
    _isReached = false;
    const Ray ray = m_Camera->ScreenPointToRay(castPosition);
    const float approach = glm::dot(ray.direction, Normal());
    // A ray parallel to the plane never crosses it, and the division below would blow up.
    if (Approximately(approach, 0.f)) {
        return;
    }
    // For a horizontal plane at 2, an origin at y = 10 and a direction with y = -0.8, this is -8 /
    // -0.8 = 10 units.
    const float distance = glm::dot(Center() - ray.origin, Normal()) / approach;
    // Zero or less means the plane passes through the origin or lies behind it, which counts as a
    // miss.
    if (distance > 0.f) {
        _isReached = true;
        _point = ray.origin + ray.direction * distance;
    }
}

bool CrossRay::ThrowRaycast(Vec2 castPosition, Vec3& point) {
    ThrowRaycast(castPosition);
    point = _isReached ? _point : Vec3();
    return _isReached;
}

Ref<Node> CrossRay::DrawDebugShape() const {
    const Vec3 across = kRight * (kDebugSquareSide / 2.f);
    // Perpendicular to both the normal and the first side, and just as long, which makes the
    // outline square.
    const Vec3 along = glm::cross(across, Normal());
    const Vec3 first = Center() - across - along;

    Ref<Node> node = Node::Create("CrossRay");
    const Ref<LineRenderer> line = node->AddComponent<LineRenderer>();
    // The first corner is repeated to close the outline.
    line->SetPoints({first, Center() + across - along, Center() + across + along, Center() - across + along, first});
    line->SetTint(kDebugSquareColor);
    return node;
}

Vec3 CrossRay::Normal() const {
    switch (m_NormalAxis) {
    case NormalAxis::Horizontal: return kUp;
    case NormalAxis::Vertical: return kForward;
    }
    return {};
}

Vec3 CrossRay::Center() const {
    return Normal() * (m_NormalAxis == NormalAxis::Vertical ? -m_Offset : m_Offset);
}

} // namespace quietus
