#pragma once

#include "platform/input/Input.h"
#include "platform/object/Node.h"

#include <vector>

namespace quietus {

class Camera;
class GraphicRaycaster;

// What lies under a position on the surface; by default, under the pointer.
class RaycastHits {
public:
    // The canvas's hit targets, topmost first.
    static std::vector<Ref<Node>> GetRaycastResults(const GraphicRaycaster& raycaster,
                                                    Vec2 position = Input::PointerPosition());

    // The topmost of them that has a `T`.
    template <class T>
    static Ref<T> ObjectRaycasterCanvas(const GraphicRaycaster& raycaster, Vec2 position = Input::PointerPosition()) {
        for (const Ref<Node>& node : GetRaycastResults(raycaster, position)) {
            if (Ref<T> component = node->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    // The node of the first collider that the camera sees there, no more than 300 units away.
    static Ref<Node> GetColliderHitedRaycast(const Camera& camera, Vec2 position, LayerMask mask);
    static Ref<Node> GetColliderHitedRaycast(const Camera& camera, LayerMask mask);

    // That node's `T`.
    template <class T>
    static Ref<T> GetColliderHitedRaycast(const Camera& camera, Vec2 position, LayerMask mask = LayerMask::All()) {
        const Ref<Node> node = GetColliderHitedRaycast(camera, position, mask);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

} // namespace quietus
