/*
 * Passes the group's three fields to a visitor through `DESCRIBE`.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/content/Describe.h"

namespace quietus {

void CanvasGroup::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _alpha, _interactable, _blocksRaycasts);
}

} // namespace quietus
