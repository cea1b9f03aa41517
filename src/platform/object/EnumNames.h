#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of the values of any `enum class`, with nothing to declare: they are read from the compiler's own spelling of a
// function signature. Values from -1 to 254 are found.

namespace quietus {

struct EnumEntry {
    int value;
    std::string name;
};

namespace detail {

constexpr int kFirstEnumValue = -1;
constexpr int kEnumValueCount = 256;

template <auto... Values>
const char* SignatureListing() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* ListEnum(std::integer_sequence<int, Index...>) {
    return SignatureListing<static_cast<E>(Index + kFirstEnumValue)...>();
}

std::vector<EnumEntry> ParseEnumListing(std::string_view signature);
std::string EnumName(std::span<const EnumEntry> entries, int value);
std::optional<int> EnumValue(std::span<const EnumEntry> entries, std::string_view name, bool ignoreCase);

} // namespace detail

// Every named value, lowest first.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(std::is_signed_v<std::underlying_type_t<E>> && sizeof(E) > 1, "Leave the enumeration on int");
    static const std::vector<EnumEntry> kEntries =
        detail::ParseEnumListing(detail::ListEnum<E>(std::make_integer_sequence<int, detail::kEnumValueCount>{}));
    return kEntries;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    return detail::EnumName(EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = detail::EnumValue(EnumEntries<E>(), name, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

// The named value with that number, if there is one: the way to read an enumeration from a save.
template <class E>
std::optional<E> EnumFromNumber(long long number) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == number) {
            return static_cast<E>(entry.value);
        }
    }
    return std::nullopt;
}

} // namespace quietus
