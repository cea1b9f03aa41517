/*
 * Finds a cheap timed walk by searching over pairs of spot and moment. PlanRoute builds a
 * RouteSearch for one request: the constructor marks where the destinations will be at each moment
 * and prepares an estimate of the cost left, and From expands the most promising step until it
 * meets an end or the horizon. Steps are kept in one growing list and point back by index, from
 * which the stops are read in reverse. PositionAt then interpolates between those stops.
 */
#include "playtest/bot/RoutePlanner.h"

#include <queue>

namespace quietus {
namespace {

// Standing is a little cheaper than walking, so that a pause is not spent pacing about.
constexpr float kPauseCost = 0.9f;

// A* over pairs of a spot and a moment.
class RouteSearch {
public:
    // The destinations have to be marked before the estimate is made, because the estimate spreads
    // out from their spots.
    RouteSearch(const FloorMap& floor, const DangerMap& danger, float speed, std::span<const Destination> destinations)
        : _floor(floor),
          _danger(danger),
          _speed(speed),
          _stay(StateCount(), -1.f),
          _cheapest(StateCount(), FloorMap::kUnreachable) {
        for (const Destination& destination : destinations) {
            MarkEnds(destination);
        }
        _estimate = floor.DistancesFrom(_ends, danger.Least());
    }

    Route From(const Vec3& start) {
        const FloorMap::Spot first = _floor.Nearest(start);
        Offer({.spot = first});
        int last = 0;
        while (!_open.empty()) {
            last = _open.top().second;
            _open.pop();
            // Copied, because expanding it appends to the list and may move the elements.
            const Step step = _steps[last];
            if (step.isLast || step.seconds >= DangerMap::kHorizon) {
                break;
            }
            // A step that has been undercut since it was queued is not expanded.
            if (step.cost <= _cheapest[StateOf(step.spot, DangerMap::MomentAt(step.seconds))]) {
                Expand(step, last);
            }
        }
        // The distance left is measured again without danger, as plain walking length from the
        // first spot.
        return {StopsUpTo(last), _floor.DistancesFrom(_ends)[first]};
    }

private:
    // A state reached by some way. The index of the step before it is -1 at the start.
    struct Step {
        FloorMap::Spot spot = 0;
        float seconds = 0.f;
        float cost = 0.f;
        int previous = -1;
        bool isLast = false;
    };
    using Entry = std::pair<float, int>;

    int StateCount() const { return _floor.Size() * DangerMap::kMoments; }
    int StateOf(FloorMap::Spot spot, int moment) const { return moment * _floor.Size() + spot; }

    void MarkEnds(const Destination& destination) {
        for (int moment = 0; moment < DangerMap::kMoments; ++moment) {
            // A moving destination is sampled at the middle of each moment, so its spots differ
            // from one moment to the next.
            const Vec3 position = destination.position(DangerMap::MiddleOf(moment));
            std::vector<FloorMap::Spot> spots = _floor.Within(position, destination.radius);
            if (spots.empty()) {
                // Even a radius smaller than the lattice, or a place off the floor, gets one spot
                // to end at.
                spots.push_back(_floor.Nearest(position));
            }
            for (const FloorMap::Spot spot : spots) {
                _stay[StateOf(spot, moment)] = destination.stay;
                // Repeats are harmless, as a source is only taken up the first time.
                _ends.push_back(spot);
            }
        }
    }

    void Expand(const Step& step, int index) {
        const auto next = [&](FloorMap::Spot spot, float duration, float costPerSecond) {
            const float seconds = step.seconds + duration;
            // The whole step is charged at the spot and moment of arrival. At speed 2.5, a link of
            // 0.5 takes 0.2 seconds; into a danger of 60 it costs 0.2 * 61 = 12.2.
            const float danger = _danger.At(spot, DangerMap::MomentAt(seconds));
            return Step{spot, seconds, step.cost + duration * (costPerSecond + danger), index};
        };
        if (const float stay = _stay[StateOf(step.spot, DangerMap::MomentAt(step.seconds))]; stay >= 0.f) {
            // Ending is queued as a step of its own, with the danger of the stay added, so a
            // quieter destination farther off can still win. It skips Offer, whose record for this
            // state is already taken by the step itself.
            Push({step.spot, step.seconds, step.cost + DangerOfStaying(step, stay), index, /*isLast=*/true});
        }
        Offer(next(step.spot, DangerMap::kMomentSeconds, kPauseCost));
        for (const FloorMap::Link& link : _floor.Links(step.spot)) {
            Offer(next(link.to, link.length / _speed, 1.f));
        }
    }

    float DangerOfStaying(const Step& step, float stay) const {
        float sum = 0.f;
        for (int moment = DangerMap::MomentAt(step.seconds); moment < DangerMap::MomentAt(step.seconds + stay);
             ++moment) {
            // Counts from the moment after the arrival. A stay of 0 adds nothing.
            sum += _danger.At(step.spot, moment + 1) * DangerMap::kMomentSeconds;
        }
        return sum;
    }

    void Offer(const Step& step) {
        float& cheapest = _cheapest[StateOf(step.spot, DangerMap::MomentAt(step.seconds))];
        // A step at or past the horizon ends the route, so it is queued without being compared
        // with or entered in the record.
        if (step.seconds >= DangerMap::kHorizon) {
            Push(step);
        } else if (step.cost < cheapest) {
            cheapest = step.cost;
            Push(step);
        }
    }

    void Push(const Step& step) {
        // The estimate is in units walked, and dividing by the speed makes it seconds like the
        // cost. The size before appending is the index the step will have.
        _open.emplace(step.cost + _estimate[step.spot] / _speed, static_cast<int>(_steps.size()));
        _steps.push_back(step);
    }

    std::vector<Route::Stop> StopsUpTo(int last) const {
        std::vector<Route::Stop> stops;
        for (int index = last; index >= 0; index = _steps[index].previous) {
            stops.push_back({_floor.Position(_steps[index].spot), _steps[index].seconds});
        }
        std::ranges::reverse(stops);
        return stops;
    }

    const FloorMap& _floor;
    const DangerMap& _danger;
    float _speed;
    std::vector<float> _stay;     // by state; negative where no destination is
    std::vector<float> _cheapest; // by state
    std::vector<FloorMap::Spot> _ends;
    FloorMap::Field _estimate; // of what is left to pay, in units walked
    std::vector<Step> _steps;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> _open;
};

} // namespace

Vec3 Route::PositionAt(float seconds) const {
    // The next stop is strictly later than the time asked for and the previous one is not, so the
    // two times differ and the interpolation is defined. Times outside the route give its first or
    // last stop.
    const auto next = std::ranges::upper_bound(stops, seconds, {}, &Stop::seconds);
    if (next == stops.begin() || next == stops.end()) {
        return (next == stops.end() ? stops.back() : stops.front()).position;
    }
    const Stop& previous = *std::prev(next);
    return Lerp(previous.position, next->position, InverseLerp(previous.seconds, next->seconds, seconds));
}

Route PlanRoute(const FloorMap& floor, const DangerMap& danger, const Vec3& start, float speed,
                std::span<const Destination> destinations) {
    return RouteSearch(floor, danger, speed, destinations).From(start);
}

} // namespace quietus
