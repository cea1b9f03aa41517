/*
 * Records where enemies and vision cones are and how they face, and turns forecasts of the cones
 * into danger on the floor. Observe feeds one track for each subject; MarkCones then asks the
 * tracks for a cone at each moment, collects the spots with a clear line to its eye, and weighs
 * them by two sectors, a core and a wider fringe. Lines of sight and cover are cached by spot
 * number, so ForgetFloor has to be called before a new floor map is used.
 */
#include "playtest/bot/Lookout.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "characters/vision/FieldOfView.h"
#include "platform/object/Scenes.h"
#include "platform/physics/Physics.h"
#include "playtest/bot/Hazards.h"

namespace quietus {
namespace {

constexpr float kEyeHeight = 0.5f;
constexpr float kShoulder = 0.5f;      // half the player's width, and a little more
constexpr float kRangeMargin = 0.75f;  // the same, and a step
constexpr float kAngleMargin = 8.f;    // degrees on each side
constexpr float kNarrowestCone = 0.2f; // a radius below this is a blinded cone
constexpr float kAllRound = 180.f;
// While its routine is unknown, a cone is taken to be wider the farther ahead the forecast is.
constexpr float kDoubtRate = 25.f; // degrees a second
// Reached at 1.6 seconds ahead, after which the cone grows no wider.
constexpr float kGreatestDoubt = 40.f;
// The ground just outside a cone is slightly dangerous too, and all round one whose routine is unknown.
constexpr float kFringeAngle = 15.f;
// With a cone weight of 100, a second on the fringe adds 0.7: enough to prefer open ground, too
// little to block a way.
constexpr float kFringeShare = 0.007f;

// One cone at one moment, widened by the margins.
class Sector {
public:
    // The margin is added on each side. A cone of 60 degrees with a margin of 8 gets a half angle
    // of 38.
    Sector(const Sighting& cone, float margin)
        : _apex(cone.position), _radius(cone.radius + kRangeMargin), _forward(DirectionOfYaw(cone.yaw)) {
        const float half = std::min(cone.angle / 2.f + margin, kAllRound) * kDegreesToRadians;
        _cosine = std::cos(half);
        _sine = std::sin(half);
    }

    // Works in the frame of the cone, with one side mirrored onto the other by the absolute value,
    // so a single edge is tested.
    bool Touches(const Vec3& point) const {
        const float x = point.x - _apex.x;
        const float z = point.z - _apex.z;
        if (x * x + z * z > _radius * _radius) {
            return false;
        }
        const float ahead = x * _forward.x + z * _forward.z;
        const float aside = std::abs(x * _forward.z - z * _forward.x);
        // The signed distance from the edge line, negative inside. With a half angle of 30
        // degrees, a point 2 ahead and 1.5 aside gives 1.5 * 0.866 - 2 * 0.5 = 0.3, which is
        // within the shoulder's 0.5 and so touches.
        const float beyondEdge = aside * _cosine - ahead * _sine;
        // The shoulder's allowance holds only alongside the edge. Behind the apex the edge line
        // runs on, and points near it there are not near the cone.
        const bool isBesideEdge = ahead * _cosine + aside * _sine > 0.f;
        return beyondEdge <= (isBesideEdge ? kShoulder : 0.f);
    }

private:
    Vec3 _apex;
    float _radius;
    Vec3 _forward;
    float _cosine = 1.f;
    float _sine = 0.f;
};

bool IsInSight(const Vec3& eye, const Vec3& spot, LayerMask blockers) {
    // Tests the middle and both shoulders, so a body that is half behind a corner still counts as
    // seen.
    const Vec3 side = Normalized(glm::cross(kUp, spot - eye)) * kShoulder;
    return std::ranges::any_of(std::array{spot, spot + side, spot - side}, [&](const Vec3& point) {
        return !Physics::Linecast(WithY(eye, kEyeHeight), WithY(point, kEyeHeight), blockers);
    });
}

} // namespace

Lookout::Lookout(const EnemiesController& enemies) {
    for (const Ref<AbstractCharacter>& enemy : enemies.LiveEnemies()) {
        _enemies.push_back({enemy, {}});
    }
    // Inactive cones are included because they may be switched on later; the list is not extended
    // after this.
    for (const Ref<FieldOfView>& cone : Scenes::FindAll<FieldOfView>(Search::IncludeInactive)) {
        _cones.push_back({cone, {}});
    }
    // Gives each track a first sighting before a forecast is asked for.
    Observe();
}

void Lookout::Observe() {
    // Subjects that are gone have to be dropped before the loops below read them.
    std::erase_if(_enemies, [](const auto& watched) { return !watched.subject; });
    std::erase_if(_cones, [](const auto& watched) { return !watched.subject; });
    for (auto& [enemy, track] : _enemies) {
        track.Add({Flat(enemy->Position()), YawOf(enemy->Forward())});
    }
    for (auto& [cone, track] : _cones) {
        // A cone that is switched off is recorded with radius 0, which MarkCone skips, so its
        // track has no gaps.
        const float radius = cone->GetNode().IsActiveInHierarchy() ? cone->GetViewRadius() : 0.f;
        track.Add({Flat(cone->Position()), YawOf(cone->Forward()), cone->GetViewAngle(), radius});
    }
}

void Lookout::ForgetFloor() {
    _inSight.clear();
    _isCover.clear();
}

Vec3 Lookout::ForecastPosition(const AbstractCharacter& enemy, float seconds) const {
    const auto watched = std::ranges::find_if(_enemies, [&](const auto& entry) { return entry.subject == &enemy; });
    // An enemy that is not being watched is taken to stand still.
    return watched != _enemies.end() ? watched->track.Forecast(seconds).position : enemy.Position();
}

void Lookout::MarkCones(const FloorMap& floor, const AbstractCharacter& player, float weight, DangerMap& danger) {
    if (_isCover.empty()) {
        _isCover = FindCover(floor);
    }
    for (const auto& [cone, track] : _cones) {
        if (cone) {
            MarkCone(floor, track, cone->IsSee(player) && (player.IsExposed() || cone->IsAggro()), weight, danger);
        }
    }
}

// A cone that has locked on to the player follows them wherever they step, into cover too.
void Lookout::MarkCone(const FloorMap& floor, const Track& track, bool isLockedOn, float weight, DangerMap& danger) {
    for (int moment = 0; moment < DangerMap::kMoments; ++moment) {
        const Sighting cone = track.Forecast(DangerMap::MiddleOf(moment));
        if (cone.radius < kNarrowestCone) {
            continue;
        }
        const float seconds = DangerMap::MiddleOf(moment);
        const float doubt = track.HasRoutine() ? 0.f : std::min(seconds * kDoubtRate, kGreatestDoubt);
        // For a cone without a routine, one second ahead, the margin is 8 + 25 = 33 degrees on
        // each side. One that is locked on is dangerous all round, since it will turn with the
        // player.
        const Sector core(cone, isLockedOn ? kAllRound : kAngleMargin + doubt);
        const Sector fringe(cone, isLockedOn || !track.HasRoutine() ? kAllRound : kAngleMargin + kFringeAngle);
        for (const FloorMap::Spot spot : SpotsInSight(floor, cone.position, cone.radius + kRangeMargin)) {
            // The fringe is at least as wide as the core unless doubt is at work, and then it goes
            // all round, so testing it first loses nothing.
            if (const Vec3& point = floor.Position(spot); (isLockedOn || !_isCover[spot]) && fringe.Touches(point)) {
                danger.Add(spot, moment, core.Touches(point) ? weight : weight * kFringeShare);
            }
        }
    }
}

const std::vector<FloorMap::Spot>& Lookout::SpotsInSight(const FloorMap& floor, const Vec3& eye, float radius) {
    // Eyes in the same cell share one entry, worked out from whichever came first. This saves line
    // casts as a cone moves slightly or turns.
    const Vec3 cell = glm::round(eye / FloorMap::kSpacing);
    const int range = CeilToInt(radius);
    const auto [entry, isNew] = _inSight.try_emplace({RoundToInt(cell.x), RoundToInt(cell.z), range});
    if (isNew) {
        const LayerMask blockers = LayerMask::Named({"Wall", "SightBlocker"});
        // The rounded-up range and the extra spacing allow for other eyes in the cell and slightly
        // longer radii. A radius of 3.75 is stored as 4 and searched to 4.5.
        for (const FloorMap::Spot spot : floor.Within(eye, static_cast<float>(range) + FloorMap::kSpacing)) {
            if (IsInSight(eye, floor.Position(spot), blockers)) {
                entry->second.push_back(spot);
            }
        }
    }
    // The reference stays valid while further entries are added, as map entries do not move, but
    // not past ForgetFloor.
    return entry->second;
}

} // namespace quietus
