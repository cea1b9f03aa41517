#pragma once

#include "platform/object/Component.h"
#include "platform/ui/events/PointerEvents.h"
#include "ui/screens/gameplay/PanelPlay.h"

namespace quietus {

// Tells the play screen above it whether the aiming finger is over the place where letting go cancels the throw.
class ThrowCancelArea final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(const PointerEvent&) override {
        GetComponentInParent<PanelPlay>()->SetEnterToCancelThrow(true);
    }
    void OnPointerExit(const PointerEvent&) override {
        GetComponentInParent<PanelPlay>()->SetEnterToCancelThrow(false);
    }
};

} // namespace quietus
