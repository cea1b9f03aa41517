#pragma once

#include "playtest/bot/DangerMap.h"

#include <functional>

namespace quietus {

// Somewhere to get to, which may be moving.
struct Destination {
    std::function<Vec3(float seconds)> position;
    float radius = 0.f;
    float stay = 0.f; // seconds that will be spent there
};

// A walk with a timetable, pauses included. It ends at a destination, or wherever the forecast does.
struct Route {
    struct Stop {
        Vec3 position{0.f};
        float seconds = 0.f;
    };

    Vec3 PositionAt(float seconds) const;

    std::vector<Stop> stops;  // never empty
    float distanceLeft = 0.f; // from the first stop to the nearest destination, by the shortest way
};

// The cheapest way to any of the destinations, through space and time: a second costs 1, plus the danger it is spent
// in. Waiting is a move like any other, so a route stands aside while a cone sweeps past.
Route PlanRoute(const FloorMap& floor, const DangerMap& danger, const Vec3& start, float speed,
                std::span<const Destination> destinations);

} // namespace quietus
