#pragma once

#include "economy/rewards/RewardsData.h"

#include <vector>

namespace quietus {

// The run's queue of bundles waiting to be shown flying to the counters. A flight is only a display: it claims nothing.
class StartGameRewardsFlying {
public:
    enum class Filters {
        None = -1,
        MoneyAndDiamonds = -2, // leaves those two out, and the bundle is no longer special
    };

    static void Add(const RewardsData& data, Filters filter = Filters::None);
    static bool HasData();
    // Empties the queue.
    static std::vector<RewardsData> TakeData();
};

} // namespace quietus
