#include "core/raycasts/RaycastHits.h"

#include "platform/ui/events/GraphicRaycaster.h"

namespace quietus {

std::vector<Ref<Node>> RaycastHits::GetRaycastResults(const GraphicRaycaster& raycaster, Vec2 position) {
    return raycaster.Raycast(position);
}

} // namespace quietus
