#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace quietus {

// Where something stands and, if it is a vision cone, what it covers.
struct Sighting {
    Vec3 position{0.f};
    float yaw = 0.f;
    float angle = 0.f; // the full one, in degrees
    float radius = 0.f;
};

// What has been seen of one moving thing, and a guess at what it does next. Patrols, sweeps and turning heads repeat:
// once the recent past matches an earlier stretch, what followed then is expected again. Until then, it is expected to
// carry on as it is going.
class Track {
public:
    static constexpr float kInterval = 0.1f; // seconds between sightings

    void Add(const Sighting& sighting);

    bool HasRoutine() const { return _period > 0; }
    // Needs one sighting at least.
    Sighting Forecast(float seconds) const;

private:
    const Sighting& Ago(int sightings) const { return _history[_history.size() - 1 - sightings]; }
    void FindPeriod();
    Sighting Extrapolate(float seconds) const;
    float TurnWithin(float seconds) const;

    std::vector<Sighting> _history;
    std::vector<int> _matches; // for each period, how many of the latest sightings have repeated with it
    int _period = 0;           // in sightings; 0 while there is none
};

} // namespace quietus
