/*
 * Measures separate platform services in a bare application: ray casts, navigation mesh builds,
 * path searches, an idle frame and the merging of floor plans. All but the last use `PillarHall`,
 * which writes a plan of pillars as content, instantiates it and builds its navigation mesh in the
 * constructor. That set-up is therefore outside every timed loop. The merge benchmark works on a
 * plain `FloorPlan` and needs no application.
 */
#include "bench/BenchmarkApplication.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/levels/FloorPlan.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

namespace quietus {
namespace {

// A level of 30 by 50 in an otherwise empty world. Pillars two apart make some 300 boxes, far more than any real level.
class PillarHall {
public:
    static constexpr int kWidth = 30;
    static constexpr int kDepth = 50;

    explicit PillarHall(int spacing = 2) {
        Content::Add("levels/PillarHall", Json::MakeObject({{"plan", Plan(spacing)}}));
        _surface = Template<NavMeshSurface>("levels/PillarHall").Instantiate();
        // Built here so that path searches have a mesh from the start; `NavMeshBuildOf30By50` then
        // times only the rebuilds.
        BuildNavMesh();
    }

    void BuildNavMesh() { _surface->BuildNavMesh(); }
    void RunFrame() { _application.RunFrame(); }

private:
    static Json Plan(int spacing) {
        Json rows;
        // The first row of a plan is the far edge, so z counts down.
        for (int z = kDepth - 1; z >= 0; --z) {
            std::string row;
            for (int x = 0; x < kWidth; ++x) {
                const bool isBorder = x == 0 || z == 0 || x == kWidth - 1 || z == kDepth - 1;
                // `spacing` must be at least 2: zero would divide by zero, and 1 would make every
                // cell a wall and lose the player's start at (1, 1). Inside the border, 2 gives 14
                // * 24 = 336 pillars and 4 gives 7 * 12 = 84.
                const bool isPillar = x % spacing == 0 && z % spacing == 0;
                row += isBorder || isPillar ? '#' : (x == 1 && z == 1 ? 'P' : '.');
            }
            rows.Append(row);
        }
        return rows;
    }

    // Declared before `_surface`, so the application is up before the surface is instantiated and
    // goes down after it is released.
    BenchmarkApplication _application;
    Ref<NavMeshSurface> _surface;
};

void MaskedRayAmong300Boxes(benchmark::State& state) {
    const PillarHall hall;
    const LayerMask walls = LayerMask::Named({"Wall"});
    std::vector<Vec3> directions;
    for (int degrees = 0; degrees < 360; ++degrees) {
        directions.push_back(DirectionOfYaw(static_cast<float>(degrees)));
    }
    std::size_t ray = 0;
    for ([[maybe_unused]] auto round : state) {
        // The rays turn one degree each round, so the figure averages near and far hits. They
        // start in an open cell, as both coordinates are odd, and at length 10 stay within the
        // hall's bounds.
        benchmark::DoNotOptimize(
            Physics::Raycast({15.f, 0.4f, 25.f}, directions[++ray % directions.size()], 10.f, walls));
    }
}
BENCHMARK(MaskedRayAmong300Boxes);

void NavMeshBuildOf30By50(benchmark::State& state) {
    PillarHall hall(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto round : state) {
        hall.BuildNavMesh();
    }
}
BENCHMARK(NavMeshBuildOf30By50)->ArgName("spacing")->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

void PathOf15Units(benchmark::State& state) {
    const PillarHall hall;
    for ([[maybe_unused]] auto round : state) {
        // The straight distance is the root of 8 * 8 + 12 * 12, about 14.4, before any bend round
        // a pillar.
        benchmark::DoNotOptimize(Navigation::CalculatePath({5.f, 0.f, 5.f}, {13.f, 0.f, 17.f}));
    }
}
BENCHMARK(PathOf15Units)->Unit(benchmark::kMicrosecond);

void FrameWithNothingMoving(benchmark::State& state) {
    PillarHall hall;
    for ([[maybe_unused]] auto round : state) {
        // Nothing in the hall changes between frames, so this is the base cost of a step.
        hall.RunFrame();
    }
}
BENCHMARK(FrameWithNothingMoving)->Unit(benchmark::kMicrosecond);

// A plan of rooms 13 cells wide and 7 deep, each with a door, two pillars and a patch of grass.
FloorPlan TallPlan(int rows) {
    constexpr int kRoomDepth = 7;
    std::vector<std::string> plan;
    for (int z = rows - 1; z >= 0; --z) {
        std::string row = "#...........#";
        if (z % kRoomDepth == 0) {
            row = std::string(row.size(), '#');
            // The operators apply from left to right, so the door shifts from wall to wall: it
            // starts at cell 1 for z = 0, 6 for z = 7 and 2 for z = 14. The start is at most 9, so
            // the door's two cells never reach the side wall at cell 12.
            row.replace(1 + z / kRoomDepth * 5 % 9, 2, "..");
        } else if (z % kRoomDepth == 3) {
            row[4] = row[8] = '#';
        } else if (z % kRoomDepth == 5) {
            row.replace(9, 3, "ggg");
        }
        plan.push_back(row);
    }
    return FloorPlan(std::move(plan));
}

void MergeOfATallPlan(benchmark::State& state) {
    const FloorPlan plan = TallPlan(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto round : state) {
        // Walls and floor are merged in separate passes; grass and its `g` cells match neither.
        benchmark::DoNotOptimize(plan.Merge([](char symbol) { return symbol == '#'; }));
        benchmark::DoNotOptimize(plan.Merge([](char symbol) { return symbol == '.'; }));
    }
}
BENCHMARK(MergeOfATallPlan)->ArgName("rows")->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quietus
