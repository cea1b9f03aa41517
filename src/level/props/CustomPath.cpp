#include "level/props/CustomPath.h"

#include "platform/content/Describe.h"

namespace quietus {

void CustomPath::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _points);
    fields.Needs(_points, 1); // a boss, or a gunner, starts on the first
}

} // namespace quietus
