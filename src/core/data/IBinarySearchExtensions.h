#pragma once

#include <compare>
#include <cstddef>
#include <iterator>

// Search and insertion in a sorted list. A comparison is called with an item first and the value second, and answers
// as `<=>` does: less, equal or greater.
namespace quietus::IBinarySearchExtensions {

// Sets `index` to the position of the item equal to `value`, or else to where `value` would have to be inserted.
template <class List, class Value, class Comparison>
bool TryToFindItem(const List& list, const Value& value, Comparison comparison, std::size_t& index) {
    std::size_t low = 0;
    std::size_t high = std::size(list);
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const auto order = comparison(list[middle], value);
        if (std::is_eq(order)) {
            index = middle;
            return true;
        }
        if (std::is_lt(order)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    index = low;
    return false;
}

template <class List, class Value>
bool TryToFindItem(const List& list, const Value& value, std::size_t& index) {
    return TryToFindItem(list, value, std::compare_three_way{}, index);
}

// Does nothing when an equal item is already there.
template <class List, class Value, class Comparison = std::compare_three_way>
void InsertSortedList(List& list, const Value& value, Comparison comparison = {}) {
    if (std::size_t index = 0; !TryToFindItem(list, value, comparison, index)) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), value);
    }
}

} // namespace quietus::IBinarySearchExtensions
