#pragma once

#include <string_view>

namespace quietus::pubcore {

// The log of the library's resource loading.
struct AResourcesManager {
    // Written when that category is on, and in tools that run without the library's node.
    static void DebugLog(std::string_view message);
};

} // namespace quietus::pubcore
