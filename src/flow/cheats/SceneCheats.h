#pragma once

#include "flow/cheats/GlobalCheatsBehaviour.h"

namespace quietus {

// Adds the keys and commands that move between levels, or end one.
class GameplayCheatsBehaviour final : public GlobalCheatsBehaviour {
private:
    void AddCommands() override;
    void ReadShortcuts() override;

    static void GoToMission(int missionNumber);
    // Counted from 1.
    static void GoToMissionLevel(int missionLevelNumber);
    static void SkipStartingLevels();
    static void God(int isOn);
};

// Adds the keys and commands that move between missions.
class MenuCheatsBehaviour final : public GlobalCheatsBehaviour {
private:
    void AddCommands() override;
    void ReadShortcuts() override;

    static void CompleteMission();
};

} // namespace quietus
