#pragma once

#include "services/analytics/ProgressInfo.h"

#include <string>

namespace quietus {

// The player's position, in the words of analytics.
struct LevelRecords {
    static constexpr int kWholeProgress = 100; // percent

    static apps::MenuProgressOpenInfo Menu();
    static apps::ProgressStartInfo Level(std::string gameMode);
    // The whole seconds on the level clock.
    static std::string Seconds();
};

} // namespace quietus
