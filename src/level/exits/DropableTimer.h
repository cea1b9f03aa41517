#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"

namespace quietus {

class CanvasGroup;
class Image;

// The ring that fills while the player waits at an exit or a box.
class DropableTimer final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // From 0 to 1.
    void SetFill(float percentage);
    float Fill() const { return _targetPercentage; }

private:
    Ref<Image> _fillImage;
    Curve _alphaCurve; // opacity by fill
    Ref<CanvasGroup> _canvasGroup;
    float _targetPercentage = 0.f;
};

} // namespace quietus
