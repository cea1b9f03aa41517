#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

// The button that turns guarding beams off. Only the player presses it, and it stays down.
class LaserButton final : public Component, public ContactListener {
public:
    Signal<> OnPressed;

    void Describe(FieldVisitor& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> _buttonPressedPoint;
    Ref<Node> _buttonToPress;
    float _animationDuration = 0.3f; // seconds
    bool _isPressed = false;
};

// The button that holds a trap's beams on. Anything presses it, and the first thing to leave releases it.
class LaserPushButton final : public Component, public ContactListener {
public:
    Signal<> OnPressed;
    Signal<> OnReleased;

    void Describe(FieldVisitor& fields) override;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Node> _buttonPressedPoint;
    Ref<Node> _buttonDefaultPoint;
    Ref<Node> _buttonToPress;
    float _animationSpeed = 5.f; // per second
    bool _isPressed = false;
};

} // namespace quietus
