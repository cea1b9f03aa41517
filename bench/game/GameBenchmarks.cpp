/*
 * Measures whole frames of the game through the `Playtest` harness, with timing that starts only
 * once a game is loaded and its script has run. The simulation benchmark steps `Frame()` alone,
 * while the drawn ones add `Draw()` and `Finish()` on a `Graphics`. A synthetic hall of guards
 * gives a load that can be scaled by count, and a sweep over the campaign's levels finds the worst
 * real one. Helpers build the options first, since the hall has to be in `Content` before the
 * first scene loads.
 */
#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/render/Graphics.h"
#include "playtest/Playtest.h"
#include "playtest/Stopwatch.h"

#include <benchmark/benchmark.h>

namespace quietus {
namespace {

constexpr int kCampaignLevels = 60;

// Levels are compared by rank, so `Error` and whatever ranks above it is printed and the rest is
// dropped.
void PrintOnlyErrors(const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) {
        Log::PrintToStandardError(entry);
    }
}

PlaytestOptions Quietly(int level) {
    return {.level = level, .logSink = PrintOnlyErrors};
}

// A hall with a row for each pair of guards, who patrol out of the player's reach.
Json HallOfGuards(int guards) {
    Json plan = Json::MakeArray({"#############"});
    Json things = Json::MakeArray();
    // Guards come in pairs, so an odd count rounds down. Plan rows run from the highest z to z =
    // 0: the last three appended below are z = 2, 1 and 0, which puts the open row of each pair at
    // z = 4, 6 and so on, just where the paths lie. Twelve guards give 6 pairs, z from 4 to 14,
    // and a plan of 16 rows.
    for (int row = 0; row < guards / 2; ++row) {
        plan.Append("#...........#");
        plan.Append("#..#.....#..#");
        for (const int x : {1, 7}) {
            const int z = 4 + 2 * row;
            things.Append(
                Json::Parse(fmt::format(R"({{"kind": "Guard", "path": [[{}, {}], [{}, {}]]}})", x, z, x + 4, z)));
        }
    }
    for (const char* row : {"#############", "#.....P.....#", "#############"}) {
        plan.Append(row);
    }
    return Json::MakeObject({{"plan", plan}, {"things", things}});
}

PlaytestOptions InHallOfGuards(int guards) {
    PlaytestOptions options = Quietly(22);
    options.room = "levels/Hall";
    // The hook already in the options is captured by value before it is replaced, and runs last,
    // once the room exists.
    options.game.beforeFirstScene = [guards, name = options.room, gamesOwn = options.game.beforeFirstScene] {
        Content::Add(name, HallOfGuards(guards));
        ProgressShortcuts().AddRoom(name, "Normal");
        gamesOwn();
    };
    return options;
}

void SimulateGuards(benchmark::State& state) {
    Playtest game(InHallOfGuards(static_cast<int>(state.range(0))));
    game.Run("wait 1.5\ntap 0.5 0.6\nwait 1");
    for ([[maybe_unused]] auto round : state) {
        game.Frame();
    }
}
BENCHMARK(SimulateGuards)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

// The median leaves out the frames in which the driver compiles a shader.
double MedianDrawnFrameMs(Playtest& game, Graphics& screen, int frameCount) {
    std::vector<double> frames(frameCount);
    for (double& milliseconds : frames) {
        const Stopwatch watch;
        game.Frame();
        screen.Draw();
        // `Finish()` comes before the watch is read, so the time it waits is part of the figure.
        screen.Finish();
        milliseconds = watch.Milliseconds();
    }
    std::ranges::sort(frames);
    // `frameCount` must be at least 1. For 15 frames this is index 7, the exact middle; for 120 it
    // is index 60, the upper of the two middle ones.
    return frames[frames.size() / 2];
}

void DrawTwelveGuards(benchmark::State& state) {
    Playtest game(InHallOfGuards(12));
    game.Run("wait 1.5\ntap 0.5 0.6\nwait 1");
    for ([[maybe_unused]] auto round : state) {
        state.SetIterationTime(MedianDrawnFrameMs(game, game.Screen(), 120) / 1000.0);
    }
    state.counters["drawCalls"] = game.Screen().DrawCalls();
}
BENCHMARK(DrawTwelveGuards)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Where a third, and two thirds, of the enemies stand.
std::array<Vec3, 2> PlacesAmongTheEnemies() {
    const EnemiesController::Characters enemies = DIContainer::AsSingle<EnemiesController>()->LiveEnemies();
    // Needs at least one enemy. Seven give indices 2 and 4; a single one gives index 0 twice.
    return {enemies.at(enemies.size() / 3)->Position(), enemies.at(2 * enemies.size() / 3)->Position()};
}

// Every level is set up from cold, then drawn and simulated with the player among its enemies. Reports the worst of
// each figure, and its level.
void TheBusiestLevels(benchmark::State& state) {
    const std::unique_ptr<Graphics> screen = Graphics::Offscreen();
    const auto keepWorst = [&state](const std::string& figure, int level, double value) {
        // A counter not yet set reads as zero, so the first positive value is kept.
        if (value > state.counters[figure]) {
            state.counters[figure] = value;
            state.counters[figure + "@level"] = level;
        }
    };
    for ([[maybe_unused]] auto round : state) {
        for (int level = 1; level <= kCampaignLevels; ++level) {
            Playtest game(Quietly(level));
            game.Run("console God 1\nonward to level\nwait 1.2\ntap 0.5 0.6");
            keepWorst("setUpMs", level, game.LoadMilliseconds());
            for (const Vec3& place : PlacesAmongTheEnemies()) {
                game.Place(place.x, place.z);
                game.Wait(0.5f); // for the camera
                keepWorst("drawMs", level, MedianDrawnFrameMs(game, *screen, 15));
                keepWorst("drawCalls", level, screen->DrawCalls());
                game.Run("profile 3");
                // `back()` is the profile's own line only because it is read straight after the
                // command.
                keepWorst("simulateMs", level, game.Printed().back().At("meanMs").AsNumber());
            }
        }
    }
}
BENCHMARK(TheBusiestLevels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quietus
