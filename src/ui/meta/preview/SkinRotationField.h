#pragma once

#include "platform/object/Component.h"
#include "platform/ui/events/PointerEvents.h"

// The touch area over a skin's picture. A drag turns the skin only if it began here.
namespace quietus {

class SkinRotationField final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }

private:
    // Hidden under a finger, it would never hear of the release.
    void OnDisable() override { _isPressed = false; }

    bool _isPressed = false;
};

} // namespace quietus
