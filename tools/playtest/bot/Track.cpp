#include "playtest/bot/Track.h"

#include "platform/navigation/NavigationWorld.h"

namespace quietus {
namespace {

// In sightings.
constexpr int kShortestPeriod = 15;
constexpr int kLongestPeriod = 450;
constexpr int kConvincingMatches = 4;

constexpr float kSamePlace = 0.12f;
constexpr float kSameAngle = 4.f; // degrees

// How long a walk and a turn are expected to last, in seconds.
constexpr float kWalkPersistence = 2.f;
constexpr float kTurnPersistence = 1.5f;
constexpr float kLongestTurn = 120.f; // degrees

// Two rounds are never sampled at quite the same moments, so the faster it changes the more it may differ.
bool IsRepeatOf(const Sighting& earlier, const Sighting& now, const Sighting& justBefore) {
    const auto turn = [&now](const Sighting& other) { return std::abs(DeltaAngle(other.yaw, now.yaw)); };
    return Distance(earlier.position, now.position) <= kSamePlace + Distance(justBefore.position, now.position) &&
           turn(earlier) <= kSameAngle + 2.f * turn(justBefore) && std::abs(earlier.angle - now.angle) <= kSameAngle;
}

} // namespace

void Track::Add(const Sighting& sighting) {
    _history.push_back(sighting);
    FindPeriod();
}

void Track::FindPeriod() {
    const int longest = std::min(kLongestPeriod, static_cast<int>(_history.size()) - 1);
    _matches.resize(longest + 1);
    _period = 0;
    int best = kConvincingMatches - 1;
    for (int period = kShortestPeriod; period <= longest; ++period) {
        int& matches = _matches[period];
        matches = IsRepeatOf(Ago(period), Ago(0), Ago(1)) ? matches + 1 : 0;
        if (matches > best) {
            best = matches;
            _period = period;
        }
    }
}

Sighting Track::Forecast(float seconds) const {
    const int ahead = RoundToInt(seconds / kInterval);
    if (ahead == 0 || _history.size() < 2) {
        return Ago(0);
    }
    return HasRoutine() ? Ago(_period - 1 - (ahead - 1) % _period) : Extrapolate(seconds);
}

Sighting Track::Extrapolate(float seconds) const {
    Sighting guess = Ago(0);
    const Vec3 walk = (guess.position - Ago(1).position) * (std::min(seconds, kWalkPersistence) / kInterval);
    if (const NavMesh* mesh = NavigationWorld::Instance().Mesh(); mesh && !IsZero(walk)) {
        guess.position = Flat(mesh->Slide(guess.position, walk));
    }
    const float turn = DeltaAngle(Ago(1).yaw, guess.yaw) * std::min(seconds, kTurnPersistence) / kInterval;
    guess.yaw += std::clamp(turn, -kLongestTurn, kLongestTurn);
    return guess;
}

} // namespace quietus
