#pragma once

#include "economy/EconomyEnums.h"

#include <utility>
#include <vector>

namespace quietus {

// How many drops of each kind still lie in the level.
class DropablesCounter {
public:
    using Counts = std::vector<std::pair<RewardableType, int>>;

    static void Increment(RewardableType type);
    // A count may go below 0.
    static void Decrement(RewardableType type);
    // Whether any kind has been counted, whatever its count is now.
    static bool HasValues();
    static void Clear();

    // In the order in which the kinds were first counted.
    static const Counts& LeftDroppedItemsMap();
};

} // namespace quietus
