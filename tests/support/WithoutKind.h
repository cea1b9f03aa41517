#pragma once

#include "platform/content/Json.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quietus {

// Takes out of a table in a content file, reached by the fields that lead to it, the entries whose key holds that kind.
inline void EraseKind(Json& document, const std::vector<std::string>& table, const std::string& key,
                      const std::string& kind) {
    Json* entries = &document;
    for (const std::string& field : table) {
        entries = &(*entries)[field];
    }
    std::erase_if(entries->AsArray(), [&](const Json& entry) { return *entry.Find(key) == Json(kind); });
}

} // namespace quietus
