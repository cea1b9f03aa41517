#pragma once

#include <algorithm>
#include <vector>

namespace quietus {

// The look-up that every authored table offers: the first entry whose member has that value, or null.
template <class Entry, class Member, class Type>
const Entry* FirstOfType(const std::vector<Entry>& entries, Member member, Type type) {
    const auto found = std::ranges::find(entries, type, member);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace quietus
