// What a player would see of the interface. A node is named as for `Playtest::Tap`: by its name or the end of its path.
#pragma once

#include "platform/object/Node.h"
#include "platform/ui/Interface.h"

#include <algorithm>

namespace quietus {

inline std::vector<VisibleNode> SeenAs(std::string_view name) {
    std::vector<VisibleNode> nodes = Interface::VisibleNodes();
    std::erase_if(nodes,
                  [&](const VisibleNode& seen) { return !seen.node->Path().ends_with("/" + std::string(name)); });
    return nodes;
}

inline bool IsSeen(std::string_view name) {
    return !SeenAs(name).empty();
}

inline bool IsTappable(std::string_view name) {
    return std::ranges::any_of(SeenAs(name), &VisibleNode::isTappable);
}

// Empty when it is not seen.
inline std::string SeenText(std::string_view name) {
    const std::vector<VisibleNode> nodes = SeenAs(name);
    return nodes.empty() ? "" : nodes.back().text;
}

} // namespace quietus
