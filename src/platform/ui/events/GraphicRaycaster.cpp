/*
 * Narrows the hits of all screen canvases to those whose own canvas is the one beside this
 * component, keeping their order.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventSystem.h"

namespace quietus {

std::vector<Ref<Node>> GraphicRaycaster::Raycast(Vec2 position) const {
    std::vector<Ref<Node>> hits = EventSystem::RaycastAll(position);
    std::erase_if(hits, [own = GetComponent<Canvas>()](const Ref<Node>& hit) {
        return hit->GetComponentInParent<Canvas>() != own;
    });
    return hits;
}

} // namespace quietus
