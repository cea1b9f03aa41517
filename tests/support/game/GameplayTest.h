#pragma once

#include "characters/base/AbstractCharacter.h"
#include "core/container/DIContainer.h"
#include "platform/object/Scenes.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace quietus {

class PlayerContainer;

struct RoomOptions {
    int globalLevel = 2;         // on 1 the exit waits for the last kill; noise and offers come later
    std::string kind = "Normal"; // from content/campaign/Kinds.json: "Boss", "Bonus", "Ability", ...
    // Runs before the first scene: the place to add content, change a config or write a save.
    std::function<void()> beforeLaunch = nullptr;
};

// The real game, booted into a level written in place (docs/levels.md). Any error that is logged and not claimed with
// `TakeErrors` fails the test. The fixture is an `Object`, so callbacks can be bound to `this`.
//
//     Play(R"({"plan": ["#####", "#P.A#", "#####"], "things": [{"kind": "Guard", "at": ["A", 90]}]})");
//     Game().Stick({1.f, 0.f});
//     EXPECT_TRUE(RunUntil([&] { return Find<DefaultEnemy>().IsKilled(); }));
class GameplayTest : public ::testing::Test, public Object {
protected:
    void TearDown() override;

    // Launches afresh, up to the level's first screen.
    void Open(std::string_view levelFile, const RoomOptions& room = {});
    // Starts the level, as a tap would.
    void Start();
    void Play(std::string_view levelFile, const RoomOptions& room = {}) {
        Open(levelFile, room);
        Start();
    }
    // Launches with the driver's own options instead, for the campaign or a room of the test sequence. The content is
    // the checkout's unless the options name another folder.
    void Launch(PlaytestOptions options = {});
    // False when no launch has been made, or the last one failed.
    bool IsLaunched() const { return _game.has_value(); }

    // The stick, taps, `Place`, scripts, devices and the calendar.
    Playtest& Game() { return _game.value(); }
    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { Game().Wait(seconds); }
    // False if the condition still does not hold after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10.f);

    // These three throw when there is none. Components are counted in hierarchy order, inactive ones too.
    template <class T>
    static T& Find(std::size_t index = 0) {
        return *Scenes::FindAll<T>(Search::IncludeInactive).at(index);
    }
    template <class T>
    static T& Service() {
        return *DIContainer::AsSingle<T>();
    }
    static PlayerContainer& Player();

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    const std::vector<std::string>& Logged() const { return _log; }

private:
    std::vector<std::string> _log;
    std::optional<Playtest> _game;
    std::size_t _errorsTaken = 0;
};

} // namespace quietus
