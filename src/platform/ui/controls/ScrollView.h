// Lets the player drag and fling a child that is larger than the view. It springs back from beyond either end. A `Mask`
// on the same node hides what is outside.
#pragma once

#include "platform/object/Component.h"
#include "platform/ui/events/PointerEvents.h"

namespace quietus {

class RectTransform;

class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    void Describe(FieldVisitor& fields) override;

    // How far it is scrolled from the top or the left, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    // Stops any fling.
    void ScrollTo(float offset);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    float OffsetOfFinger(Vec2 surfacePoint) const;
    void SetOffset(float offset);

    Ref<RectTransform> _content;
    bool _horizontal = false;

    bool _isDragged = false;
    float _grip = 0.f; // the offset, less the finger's, when the drag began
    float _lastOffset = 0.f;
    float _velocity = 0.f;
};

} // namespace quietus
