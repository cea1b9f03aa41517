#include "level/props/CustomPath.h"

#include "platform/content/Describe.h"

namespace quietus {

void CustomPath::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _points);
}

} // namespace quietus
