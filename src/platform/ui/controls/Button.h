// Raises a signal when its rectangle is tapped.
#pragma once

#include "platform/object/Signal.h"
#include "platform/ui/controls/Control.h"

namespace quietus {

class Button final : public Control, public IPointerClickHandler {
public:
    Signal<> OnClick;

    // Does what a tap would, which is nothing while it does not respond.
    void Click() const;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace quietus
