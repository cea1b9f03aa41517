#pragma once

namespace quietus {

// The game's keys in `Preferences`. Saves depend on their spelling.
struct PrefsContainer {
    // Flags: 1 once it has happened.
    static constexpr const char* TUTORIAL_PASSED = "TUTOIAL_PASSED";
    static constexpr const char* BOXES_TUTORIAL_PASSED = "BOXES_TUTORIAL_PASSED";
    static constexpr const char* UPGRADE_TUTORIAL_PASSED = "UPGRADE_TUTORIAL_PASSED";
    static constexpr const char* THROWABLES_TUTORIAL_PASSED = "THROWABLES_TUTORIAL_PASSED";
    static constexpr const char* IS_SHOWED_ABILITIES_FOR_FREE = "IS_SHOWED_ABILITIES_FOR_FREE";
    static constexpr const char* RATE_US_CALLED = "RATE_US_CALLED";

    // What the player carries from one level of a mission to the next.
    static constexpr const char* PLAYER_HEALTH = "PLAYER_HEALTH"; // percent
    static constexpr const char* PLAYER_ARMOR = "PLAYER_ARMOR";
    static constexpr const char* REVIVES_AMOUNT = "REVIVES_AMOUNT";
    static constexpr const char* LAST_LEVEL_OF_ABILITY = "LAST_LEVEL_OF_ABILITY";
    static constexpr const char* CYCLE_TIME_ABILITY = "_CYCLE_TIME_ABILITY"; // follows the ability's name
    static constexpr const char* SAVED_BETWEEN_LEVELS_REWARDS_DATA = "SAVED_BETWEEN_LEVELS_REWARDS_DATA";

    static constexpr const char* INTERS_CURRENT_TIMER = "INTERS_CURRENT_TIMER";
};

} // namespace quietus
