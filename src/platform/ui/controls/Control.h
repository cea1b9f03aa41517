// The base of buttons, toggles, sliders and fields: something in a rectangle that answers touches, unless it is told
// not to.
#pragma once

#include "platform/object/Component.h"
#include "platform/ui/events/PointerEvents.h"

namespace quietus {

class Control : public Component, public virtual IPointerTarget {
public:
    void Describe(FieldVisitor& fields) override;

    // Its own flag. One that is not interactable still swallows touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Enabled and interactable, with every canvas group above it interactable too.
    bool Responds() const;
    bool IsDimmed() const { return _dims && !_interactable; }

private:
    bool _interactable = true;
    bool _dims = true; // drawn darker, with all below it, while not interactable
};

} // namespace quietus
