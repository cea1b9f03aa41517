/*
 * Cuts a function signature that lists an enumeration's constants into pairs of value and name,
 * then looks those pairs up by number or by name. Both lookups walk the pairs in order, and the
 * first match wins.
 */
#include "platform/object/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace quietus::detail {

// The listing ends "{Kind::First, (Kind)1, Kind::Third}]": a value without a name is spelt as a cast.
std::vector<EnumEntry> ParseEnumListing(std::string_view signature) {
    // Skips the "= " and the opening brace after it, three characters in all.
    std::string_view list = signature.substr(signature.find("= ") + 3);
    list.remove_suffix(2);

    std::vector<EnumEntry> entries;
    for (int value = kFirstEnumValue; value < kFirstEnumValue + kEnumValueCount; ++value) {
        const std::string_view item = list.substr(0, list.find(", "));
        // "Kind::Third" gives "Third", while "(Kind)1" gives "1", which starts with a digit and is
        // passed over below.
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_') {
            entries.push_back({value, std::string(name)});
        }
        // The last item has no separator after it, hence the limit.
        list.remove_prefix(std::min(list.size(), item.size() + 2));
    }
    return entries;
}

std::string EnumName(std::span<const EnumEntry> entries, int value) {
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found != entries.end() ? found->name : std::to_string(value);
}

std::optional<int> EnumValue(std::span<const EnumEntry> entries, std::string_view name, bool ignoreCase) {
    const auto same = [ignoreCase](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    for (const EnumEntry& entry : entries) {
        if (std::ranges::equal(entry.name, name, same)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace quietus::detail
