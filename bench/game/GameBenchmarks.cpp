#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

namespace quietus {
namespace {

constexpr int kCampaignLevels = 60;

void PrintOnlyErrors(const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) {
        Log::PrintToStandardError(entry);
    }
}

PlaytestOptions Quietly(int level) {
    return {.level = level, .logSink = PrintOnlyErrors};
}

Json Profile(Playtest& game, const std::string& arguments) {
    game.Run("profile " + arguments);
    return game.Printed().back();
}

// A hall with a row for each pair of guards, who patrol out of the player's reach.
Json HallOfGuards(int guards) {
    Json plan = Json::MakeArray({"#############"});
    Json things = Json::MakeArray();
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

void DrawTwelveGuards(benchmark::State& state) {
    Playtest game(InHallOfGuards(12));
    game.Run("wait 1.5\ntap 0.5 0.6\nwait 1");
    for ([[maybe_unused]] auto round : state) {
        const Json drawn = Profile(game, "2 draw");
        state.SetIterationTime(drawn.At("meanMs").AsNumber() / 1000.0);
        state.counters["drawCalls"] = drawn.At("drawCalls").AsNumber();
    }
}
BENCHMARK(DrawTwelveGuards)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every level is set up from cold, then simulated and drawn with the player among its enemies. Reports the worst of
// each.
void TheBusiestLevels(benchmark::State& state) {
    const auto keepWorst = [&state](const std::string& figure, int level, const Json& value) {
        if (value.AsNumber() > state.counters[figure]) {
            state.counters[figure] = value.AsNumber();
            state.counters[figure + "@level"] = level;
        }
    };
    for ([[maybe_unused]] auto round : state) {
        for (int level = 1; level <= kCampaignLevels; ++level) {
            Playtest game(Quietly(level));
            game.Run("console God 1\nonward to level\nwait 1.2\ntap 0.5 0.6");
            const EnemiesController::Characters enemies = DIContainer::AsSingle<EnemiesController>()->LiveEnemies();
            const Vec3 thick = enemies.at(enemies.size() / 3)->Position();
            game.Place(thick.x, thick.z);

            const Json drawn = Profile(game, "1 draw");
            keepWorst("drawMs", level, drawn.At("meanMs"));
            keepWorst("drawCalls", level, drawn.At("drawCalls"));
            keepWorst("setUpMs", level, drawn.At("loadMs"));
            keepWorst("simulateMs", level, Profile(game, "5").At("meanMs"));
        }
    }
}
BENCHMARK(TheBusiestLevels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quietus
