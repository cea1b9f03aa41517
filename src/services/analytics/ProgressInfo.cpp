/*
 * Turns level and menu records into ordered key and value lists for analytics. An end record
 * begins with all the values of its start record and appends the outcome, so the two can be
 * matched by their shared keys.
 */
#include "services/analytics/ProgressInfo.h"

namespace quietus::apps {
namespace {

// Takes `values` by copy and appends to it, without merging equal keys. A failed level gives 9 + 5
// = 14 entries.
EventValues Joined(EventValues values, const EventValues& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Shared by a completed level and a closed menu, so closing the menu also carries the result
// "win".
EventValues WinValues(const std::string& time, int progress, int continueValue) {
    return {{"time", time}, {"result", "win"}, {"progress", progress}, {"continue", continueValue}};
}

} // namespace

EventValues ProgressStartInfo::ToDictionary() const {
    return {{"level_number", PlayerLevel},      {"mission_name", MissionName}, {"level_name", LevelName},
            {"level_count", LevelCount},        {"level_diff", Difficulty},    {"level_loop", LevelLoop},
            {"level_random", IsRandom ? 1 : 0}, {"level_type", LevelType},     {"game_mode", GameMode}};
}

EventValues ProgressFailedInfo::ToDictionary() const {
    return Joined(
        ProgressStartInfo::ToDictionary(),
        {{"time", Time}, {"reason", Reason}, {"result", "lose"}, {"progress", Progress}, {"continue", ContinueValue}});
}

EventValues ProgressCompletedInfo::ToDictionary() const {
    return Joined(ProgressStartInfo::ToDictionary(), WinValues(Time, Progress, ContinueValue));
}

EventValues MenuProgressOpenInfo::ToDictionary() const {
    return {{"level_number", PlayerLevel},
            {"mission_name", MissionName},
            {"level_name", LevelName},
            {"level_count", LevelCount},
            {"level_loop", LevelLoop}};
}

EventValues MenuProgressCloseInfo::ToDictionary() const {
    return Joined(MenuProgressOpenInfo::ToDictionary(), WinValues(Time, Progress, ContinueValue));
}

} // namespace quietus::apps
