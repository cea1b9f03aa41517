#pragma once

#include "platform/content/Asset.h"
#include "platform/object/EnumNames.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

// The look-up that every authored table offers: the first entry whose member has that value, or null.
template <class Entry, class Member, class Type>
const Entry* FirstOfType(const std::vector<Entry>& entries, Member member, Type type) {
    const auto found = std::ranges::find(entries, type, member);
    return found == entries.end() ? nullptr : &*found;
}

// Where such a table is authored: the asset whose file holds it, the table's field there, and the field of each entry
// that gives its kind.
struct KindTable {
    const Asset& holder;
    std::string_view field;
    std::string_view key;
};

// The same look-up, for a caller that cannot do without the entry: a kind that the table lacks refuses its file by the
// table's field. Ask it where a refusal stops whatever needs the kind as a whole.
template <class Entry, class Member, class Type>
const Entry& NeededOfType(const std::vector<Entry>& entries, Member member, Type type, const KindTable& table) {
    if (const Entry* entry = FirstOfType(entries, member, type)) {
        return *entry;
    }
    table.holder.Refuse(table.field, "it holds no entry whose " + std::string(table.key) + " is " + EnumName(type));
}

} // namespace quietus
