// Something drawn in its node's rectangle, under a canvas. Disabling it hides it.
#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

namespace quietus {

class Painter;
class RectTransform;

class Graphic : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    virtual Color Tint() const = 0;
    virtual void SetTint(const Color& tint) = 0;
    float Alpha() const { return Tint().a; }
    void SetAlpha(float alpha) { SetTint(Tint().WithAlpha(Clamp01(alpha))); }

    // Whether it takes touches, however transparent. Off unless set: a control takes them with or without a graphic.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    RectTransform& GetRect() const;

    virtual void Paint(Painter& painter) const = 0;

private:
    bool _raycastTarget = false;
};

} // namespace quietus
