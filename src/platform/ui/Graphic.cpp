/*
 * Adds the raycast flag to what content can describe and hands out the node's rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/Describe.h"
#include "platform/ui/RectTransform.h"

namespace quietus {

void Graphic::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _raycastTarget);
}

RectTransform& Graphic::GetRect() const {
    return RectTransform::Of(GetNode());
}

} // namespace quietus
