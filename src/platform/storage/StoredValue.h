/*
 * Converts values to Json and back by recursion on the type, so a vector of vectors becomes an
 * array of arrays. The two templates mirror each other, and a kind added to one needs its branch
 * in the other.
 */
#pragma once

#include "platform/content/Json.h"

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// How typed values are written in save files: bools, numbers, strings, and vectors of those.

namespace quietus {

template <class T>
constexpr bool kIsStoredWhole = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
Json ToStoredValue(const T& value) {
    if constexpr (kIsStoredWhole<T>) {
        return Json(value);
    } else {
        Json list = Json::MakeArray();
        // Naming the element type turns the proxies of a `std::vector<bool>` into real bools
        // before the recursion deduces its type.
        for (const typename T::value_type& item : value) {
            list.Append(ToStoredValue(item));
        }
        return list;
    }
}

// Nothing for a value of another type, or one that the type cannot hold.
template <class T>
std::optional<T> FromStoredValue(const Json& stored) {
    // Bool is tested first because it is an integral type too, and `std::in_range` does not accept
    // it.
    if constexpr (std::is_same_v<T, bool>) {
        return stored.IsBool() ? std::optional(stored.AsBool()) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        // 300 read as a `std::uint8_t` gives nothing instead of wrapping to 44.
        const bool fits = stored.IsInteger() && std::in_range<T>(stored.AsInteger());
        return fits ? std::optional(static_cast<T>(stored.AsInteger())) : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Tested after narrowing, as 1e39 is finite as a double but infinite as a float.
        const bool fits = stored.IsNumber() && std::isfinite(static_cast<T>(stored.AsNumber()));
        return fits ? std::optional(static_cast<T>(stored.AsNumber())) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return stored.IsString() ? std::optional(stored.AsString()) : std::nullopt;
    } else {
        if (!stored.IsArray()) {
            return std::nullopt;
        }
        T list;
        for (const Json& element : stored.AsArray()) {
            auto item = FromStoredValue<typename T::value_type>(element);
            // One unfit element rejects the whole list, so a caller never gets a shortened one.
            if (!item) {
                return std::nullopt;
            }
            list.push_back(std::move(*item));
        }
        return list;
    }
}

} // namespace quietus
