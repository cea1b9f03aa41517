#pragma once

#include <string>
#include <typeinfo>

namespace quietus {

// A class's name as content and messages spell it: "PressurePlate", "pubcore::Window".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace quietus
