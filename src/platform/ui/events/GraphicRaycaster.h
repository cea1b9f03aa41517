// The switch for a canvas's touches; every screen canvas gets one. While it is disabled, touches pass through what the
// canvas holds, except for nested canvases, which have their own.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class GraphicRaycaster final : public Component {
public:
    // The hit targets of this canvas alone at a point of the surface, topmost first.
    std::vector<Ref<Node>> Raycast(Vec2 position) const;
};

} // namespace quietus
