#pragma once

#include <string>
#include <string_view>

namespace quietus {

class LevelsSettings;
class MissionsContainer;

// Ways for tools and tests to skip ahead. Call them before the first scene, while the progress is still unread.
class ProgressShortcuts {
public:
    ProgressShortcuts();

    // Saves the position of a player who has reached that global level and passed the tutorials before it.
    void ReachLevel(int globalLevel) const;
    // Plays one room of the test sequence, over and over, as if it were that global level. A room is named by its file,
    // with or without the folder. The campaign's saved position is left alone.
    void OpenRoom(std::string_view name, int globalLevel) const;
    // Puts a level into the test sequence, under a kind from the catalogue such as "Normal" or "Boss".
    void AddRoom(const std::string& levelName, std::string_view kind) const;

private:
    void PassTutorialsBefore(int globalLevel) const;

    LevelsSettings* _settings;
    MissionsContainer* _catalogue;
};

} // namespace quietus
