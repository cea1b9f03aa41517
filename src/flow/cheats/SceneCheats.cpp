/*
 * Extends the shared cheats for the level scene and for the menu. Both subclasses call the base
 * method first and then add their own, so the common keys and commands work in either scene. They
 * also share one set of progress keys, passing in what a move and a completion mean: levels in
 * one, missions in the other. Jumps to a given number are turned into steps from the current
 * position.
 */
#include "flow/cheats/SceneCheats.h"

#include "core/container/DIContainer.h"
#include "core/events/LevelReports.h"
#include "flow/cheats/Cheats.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "platform/console/Console.h"
#include "platform/input/Input.h"
#include "platform/object/Log.h"
#include "platform/object/Scenes.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"

namespace quietus {
namespace {

constexpr int kStartingLevels = 6;
constexpr int kFurthestLevelJump = 1000; // each step of a jump is a save

// The same four keys serve both scenes.
void ReadProgressKeys(void (*move)(int), void (*complete)()) {
    if (Input::KeyPressed(Key::R)) {
        Cheats::Revive();
    }
    if (Input::KeyPressed(Key::E)) {
        move(1);
    }
    if (Input::KeyPressed(Key::Q)) {
        move(-1);
    }
    if (Input::KeyPressed(Key::P)) {
        complete();
    }
}

} // namespace

void GameplayCheatsBehaviour::ReadShortcuts() {
    GlobalCheatsBehaviour::ReadShortcuts();
    ReadProgressKeys(Cheats::MoveLevels, Cheats::WinLevel);
}

void GameplayCheatsBehaviour::AddCommands() {
    GlobalCheatsBehaviour::AddCommands();
    Console::Add("Revive", {this, Cheats::Revive});
    // In a level these two words move by a level; in the menu the same words move by a mission.
    Console::Add("NextMission", {this, [] { Cheats::MoveLevels(1); }});
    Console::Add("PrevMission", {this, [] { Cheats::MoveLevels(-1); }});
    Console::Add<int>("GoToMission missionNumber", {this, GoToMission});
    Console::Add<int>("GoToMissionLevel missionLevelNumber", {this, GoToMissionLevel});
    Console::Add("RestartLevel", {this, [] { GameScenes::ReloadScene(/*async=*/false); }});
    Console::Add("CompleteLevel", {this, Cheats::WinLevel});
    Console::Add("SkipStartingLevels", {this, SkipStartingLevels});
    Console::Add<float>("GameSpeed speed", {this, Time::SetScale});
    Console::Add<int>("God isOn", {this, God});
}

void GameplayCheatsBehaviour::GoToMission(int missionNumber) {
    const int missions = DIContainer::AsSingle<ILevelsGroup>()->GetMissionsAmount();
    // Counted from 0: with 5 missions, 4 is the last accepted.
    if (missionNumber < 0 || missionNumber >= missions) {
        Log::Info("Missions run from 0 to {}", missions - 1);
        return;
    }
    // From mission 3, asking for 1 gives -2; asking for 3 gives 0, which only reloads.
    Cheats::MoveMissions(missionNumber - DIContainer::AsSingle<ILevelsData>()->MissionID());
}

void GameplayCheatsBehaviour::GoToMissionLevel(int missionLevelNumber) {
    // The input counts from 1, the stored level from 0. An input of 5 gives 4, which from level 1
    // is 3 steps; 0 or less counts as 1.
    const int target = std::clamp(missionLevelNumber, 1, kFurthestLevelJump) - 1;
    Cheats::MoveLevels(target - DIContainer::AsSingle<ILevelsData>()->MissionLevelID());
}

void GameplayCheatsBehaviour::SkipStartingLevels() {
    // Steps on from the present level, not to a fixed one. `MoveLevels` would reload this scene,
    // whereas here the menu is loaded.
    for (int level = 0; level < kStartingLevels; ++level) {
        DIContainer::AsSingle<ILevelsData>()->LevelCompleted();
    }
    // "GameSpeed" may have left another scale, so it is set back to 1 before the menu.
    Time::SetScale(1.f);
    DIContainer::AsSingle<ICurtain>()->Cover({Owner::Forever(), GameScenes::LoadMenuSceneAsync});
}

void GameplayCheatsBehaviour::God(int isOn) {
    if (const Ref<PlayerContainer> player = Scenes::FindFirst<PlayerContainer>()) {
        // Only 1 turns it on; 0, 2 or a negative number turns it off.
        player->SetGodMode(isOn == 1);
    }
}

void MenuCheatsBehaviour::ReadShortcuts() {
    GlobalCheatsBehaviour::ReadShortcuts();
    ReadProgressKeys(Cheats::MoveMissions, CompleteMission);
}

void MenuCheatsBehaviour::AddCommands() {
    GlobalCheatsBehaviour::AddCommands();
    Console::Add("NextMission", {this, [] { Cheats::MoveMissions(1); }});
    Console::Add("PrevMission", {this, [] { Cheats::MoveMissions(-1); }});
    Console::Add("CompleteMission", {this, CompleteMission});
}

void MenuCheatsBehaviour::CompleteMission() {
    // Does nothing when the container has nothing to complete.
    if (const Ref<IMakeCompleted> level = DIContainer::AsSingle<IMakeCompleted>()) {
        level->MakeCompleted();
    }
}

} // namespace quietus
