#pragma once

#include <string>

namespace quietus::apps {

// The player's total play time over all runs, reported each time it reaches a new minute.
class PlayTimeInfo {
public:
    static void Initialize();
    static void FramePassed(float deltaTime);
    static void SendNewAchievementEvent();

    // Unscaled seconds.
    static double PlayTime();
    // "5min"
    static std::string TimeRange();
};

} // namespace quietus::apps
