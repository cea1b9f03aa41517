#pragma once

#include <ranges>

namespace quietus::DIExtension {

// A lazy view of the references in a list that still have their target.
template <class List>
auto NonNull(List& source) {
    return source | std::views::filter([](const auto& entry) { return static_cast<bool>(entry); });
}

} // namespace quietus::DIExtension
