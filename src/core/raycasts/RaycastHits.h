#pragma once

#include "platform/input/Input.h"
#include "platform/object/Node.h"

#include <vector>

namespace quietus {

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
};

} // namespace quietus
