/*
 * Turns a compiler's type name into a readable one, without the scopes listed below, wherever they
 * occur in it, template arguments included.
 */
#include "platform/object/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace quietus {

std::string TypeName(const std::type_info& type) {
    // The demangled text comes from malloc, hence std::free; a null result falls back to the raw
    // name.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"quietus::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

} // namespace quietus
