#pragma once

#include "playtest/bot/FloorMap.h"

#include <algorithm>

namespace quietus {

// How bad it is to be on each spot of the floor at each moment of the next few seconds. A danger of 10 makes one second
// there as costly as a detour of ten.
class DangerMap {
public:
    static constexpr int kMoments = 25;
    static constexpr float kMomentSeconds = 0.2f;
    static constexpr float kHorizon = kMoments * kMomentSeconds;

    static int MomentAt(float seconds) { return std::min(static_cast<int>(seconds / kMomentSeconds), kMoments - 1); }
    static float MiddleOf(int moment) { return (static_cast<float>(moment) + 0.5f) * kMomentSeconds; }

    explicit DangerMap(const FloorMap& floor) : _danger(kMoments, FloorMap::Field(floor.Size())) {}

    float At(FloorMap::Spot spot, int moment) const { return _danger[moment][spot]; }
    void Add(FloorMap::Spot spot, int moment, float danger) { _danger[moment][spot] += danger; }
    void AddThroughout(FloorMap::Spot spot, float danger) {
        for (FloorMap::Field& field : _danger) {
            field[spot] += danger;
        }
    }

    // What no amount of waiting avoids.
    FloorMap::Field Least() const {
        FloorMap::Field least = _danger.front();
        for (const FloorMap::Field& field : _danger) {
            std::ranges::transform(least, field, least.begin(), [](float a, float b) { return std::min(a, b); });
        }
        return least;
    }

private:
    std::vector<FloorMap::Field> _danger;
};

} // namespace quietus
