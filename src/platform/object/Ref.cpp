/*
 * Keeps the throwing side of the pointer template out of line, turning a runtime type into a
 * readable message.
 */
#include "platform/object/Ref.h"

#include "platform/object/TypeName.h"

#include <fmt/core.h>

namespace quietus::detail {

void ThrowNullRef(const std::type_info& pointerType) {
    // The caller passes the type of the pointer, since `T` may be only declared there.
    std::string name = TypeName(pointerType);
    name.pop_back(); // the '*'
    throw NullReferenceError(fmt::format("A Ref<{}> is null or its target was destroyed", name));
}

void ThrowNotAnObject(const std::type_info& type) {
    throw std::logic_error(fmt::format("{} must derive from Object to be referred to", TypeName(type)));
}

} // namespace quietus::detail
