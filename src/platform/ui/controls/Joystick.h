// The floating stick that feeds the movement axes. It appears where a finger lands in its rectangle, provided that no
// hit target is there; it is no hit target itself. A finger that landed on a screen which then goes away, as with "tap
// to start", takes hold of the stick without lifting.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Joystick final : public Component {
public:
    // Surface pixels from where the finger landed to full deflection.
    static float Travel();

    void Describe(FieldVisitor& fields) override;
    // The axes are written before any game code reads them.
    int ExecutionOrder() const override { return kPlatformOrder; }

    bool IsHeld() const { return _isHeld; }

private:
    void OnEnable() override { LetGo(); }
    void OnFrame() override;
    void OnDisable() override { LetGo(); }

    bool CanTakeHold() const;
    void Follow(Vec2 finger);
    void LetGo();

    Ref<Node> _base; // shown while held
    Ref<Node> _knob; // inside the base

    Vec2 _center{0.f};
    bool _isTouched = false;
    bool _isHeld = false;
};

} // namespace quietus
