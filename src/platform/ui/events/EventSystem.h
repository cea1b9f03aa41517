// Finds what lies under the finger on the screen canvases, and turns the pointer into the events of PointerEvents.h.
// There is always exactly one.
#pragma once

#include "platform/object/Node.h"
#include "platform/ui/events/PointerEvents.h"

#include <vector>

namespace quietus {

class EventSystem {
public:
    static EventSystem& Instance();

    // Every hit target at a point of the surface, topmost first. Alpha does not matter; scale 0 is never hit.
    static std::vector<Ref<Node>> RaycastAll(Vec2 position);
    // What a touch there would land on; null also where an immediate-mode box is in the way.
    static Ref<Node> TopHit(Vec2 position);
    static bool IsPointerOverInterface();

    // Whether the touch under way began on something that answers touches.
    bool IsTouchTaken() const { return _touch.pressed || _touch.dragged; }

    void Process();

private:
    struct Touch {
        PointerEvent event;
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
        bool isDragging = false;
    };

    void Press(const Ref<Node>& hit);
    void Move();
    void Release(const Ref<Node>& hit);
    void Hover(const Ref<Node>& hit);

    Touch _touch;
    std::vector<Ref<Node>> _hovered;
};

} // namespace quietus
