/*
 * Raises the click signal, for taps and calls alike, only while the control responds.
 */
#include "platform/ui/controls/Button.h"

namespace quietus {

void Button::Click() const {
    if (Responds()) {
        OnClick.Raise();
    }
}

} // namespace quietus
