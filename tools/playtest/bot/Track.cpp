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

constexpr float kWalkPersistence = 2.f; // seconds that a walk is expected to last
constexpr float kSteadyTurn = 0.95f;    // the most of its speed that a turn keeps from one sighting to the next
constexpr float kLongestTurn = 150.f;   // degrees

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
    if (ahead == 0 || _history.size() < 3) {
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
    // The cone is taken to cover all of its turn, however far it really gets.
    const float turn = TurnWithin(seconds);
    guess.yaw += turn / 2.f;
    guess.angle += std::abs(turn);
    return guess;
}

// A turn that is slowing goes on slowing at that rate.
float Track::TurnWithin(float seconds) const {
    const float last = DeltaAngle(Ago(1).yaw, Ago(0).yaw);
    const float before = DeltaAngle(Ago(2).yaw, Ago(1).yaw);
    const float fade = std::abs(last) < std::abs(before) ? std::min(std::abs(last / before), kSteadyTurn) : kSteadyTurn;
    const float turn = last * fade * (1.f - std::pow(fade, seconds / kInterval)) / (1.f - fade);
    return std::clamp(turn, -kLongestTurn, kLongestTurn);
}

} // namespace quietus
