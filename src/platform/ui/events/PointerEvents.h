// What a component implements to be told of touches. Implementing any of these makes its node's rectangle a hit target.
// An event goes to the nearest node, from the topmost hit upward, that handles it.
#pragma once

#include "platform/math/Math.h"

namespace quietus {

// In surface pixels, y up.
struct PointerEvent {
    Vec2 position{0.f};
    Vec2 delta{0.f};
    Vec2 pressPosition{0.f};
};

class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
    // When false it is neither hit nor told anything.
    virtual bool TakesTouches() const { return true; }
};

class IPointerDownHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the node that was pressed, wherever the finger is by then; or earlier, when a drag takes the touch over.
class IPointerUpHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Pressed and released on the same node, with no drag taking over.
class IPointerClickHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Enter and exit go to every node from the topmost hit upward, while the finger is down. Lifting it exits, at the start
// of the next frame, so that code which sees the release still knows where it happened.
class IPointerEnterHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerTarget {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerTarget {
public:
    virtual void OnWheel(float notches) = 0;
};

} // namespace quietus
