/*
 * Looks up what is under a surface position in two ways: interface targets through a raycaster,
 * and scene colliders through a physics ray cast from the camera.
 */
#include "core/raycasts/RaycastHits.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace quietus {
namespace {

constexpr float kPickingRange = 300.f; // world units

} // namespace

std::vector<Ref<Node>> RaycastHits::GetRaycastResults(const GraphicRaycaster& raycaster, Vec2 position) {
    return raycaster.Raycast(position);
}

Ref<Node> RaycastHits::GetColliderHitedRaycast(const Camera& camera, Vec2 position, LayerMask mask) {
    const Ray ray = camera.ScreenPointToRay(position);
    // The range counts from the ray's origin; a collider 350 units along it gives null, as does
    // one outside the mask.
    const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction, kPickingRange, mask);
    return hit ? &hit->collider->GetNode() : nullptr;
}

Ref<Node> RaycastHits::GetColliderHitedRaycast(const Camera& camera, LayerMask mask) {
    return GetColliderHitedRaycast(camera, Input::PointerPosition(), mask);
}

} // namespace quietus
