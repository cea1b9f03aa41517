/*
 * Decides whether a control answers touches, from its own state and that of the canvas groups
 * around it.
 */
#include "platform/ui/controls/Control.h"

#include "platform/content/Describe.h"
#include "platform/ui/CanvasGroup.h"

namespace quietus {

void Control::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _interactable, _dims);
}

bool Control::Responds() const {
    // Starts at the control's own node, so a group beside it counts too. A disabled group is
    // passed over.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

} // namespace quietus
