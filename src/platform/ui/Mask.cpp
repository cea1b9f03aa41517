/*
 * Describes the corner radius; PaintElements does the clipping with it.
 */
#include "platform/ui/Mask.h"

#include "platform/content/Describe.h"

namespace quietus {

void Mask::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _radius);
}

} // namespace quietus
