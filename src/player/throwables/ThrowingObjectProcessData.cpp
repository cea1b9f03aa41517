/*
 * Moves one thrown item frame by frame until it lands or is lost. Update first follows the arc's
 * points, then makes a single choice at the end: land if ground is in reach, otherwise fall until
 * a timer runs out. Both endings destroy the node, which is what makes IsOver true and stops
 * further updates.
 */
#include "player/throwables/ThrowingObjectProcessData.h"

#include "flow/config/Configs.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/time/Time.h"
#include "player/throwables/ThrowablesUseController.h"

namespace quietus {
namespace {

// Radius of the ground check, in world units.
constexpr float kLandingReach = 1.5f;
constexpr float kTrailOutlivesItem = 0.5f; // seconds

} // namespace

// Euler angles read back in 0..360, so each axis spins either about once a second or hardly at all.
ThrowingObjectProcessData::ThrowingObjectProcessData(Node& object, ThrowableTypes type, ParabolaData arc)
    : _object(object), _flyingObjectType(type), _arc(std::move(arc)), _spin(ToEuler(Euler(Random::OnUnitSphere()))) {}

void ThrowingObjectProcessData::Update(const Configs& configs, const ThrowablesUseController& effects) {
    if (IsOver()) {
        return;
    }
    // The distance for this frame: a speed of 10 and a frame of 0.02 s give 0.2.
    const float step = configs.ThrowableConfigs.ThrowableObjectFlyingSpeed * Time::DeltaTime();
    // The index starts at 1 because the item sets out from point 0. An arc with fewer than two
    // points therefore goes straight to the ground check.
    if (_currentFlyingPoint < _arc.ParabolaPoints.size()) {
        FlyAlongArc(step);
    } else if (!_isFlyingToEmpty && IsGroundInReach(configs)) {
        Land(effects);
    } else {
        // Once set, this stays set, so an item that has begun to fall past the edge can't land
        // later, even if ground comes within reach.
        _isFlyingToEmpty = true;
        FlyToEmpty(step);
    }
}

// Does nothing if the node is already gone, for example with its scene.
void ThrowingObjectProcessData::Discard() const {
    if (_object) {
        _object->DestroyNow();
    }
}

void ThrowingObjectProcessData::FlyAlongArc(float step) {
    const Vec3& next = _arc.ParabolaPoints[_currentFlyingPoint];
    const Vec3 position = MoveTowards(_object->Position(), next, step);
    _object->SetPosition(position);
    _object->Rotate(_spin * Time::DeltaTime());
    // Exact comparison works because MoveTowards stops on the target instead of passing it. At
    // most one point is reached per frame: with 0.2 left and a step of 0.5, the item moves 0.2 and
    // heads for the next point on the following frame.
    if (position == next) {
        ++_currentFlyingPoint;
    }
}

// A long arc ends high above the floor that it was aimed at, so that counts too.
bool ThrowingObjectProcessData::IsGroundInReach(const Configs& configs) const {
    const auto isNearGround = [&](const Vec3& point) {
        return Physics::CheckSphere(point, kLandingReach, configs.LayersSettings.GroundLayer);
    };
    // The aim point counts only for an unbroken path, since a broken one ended before reaching it.
    return isNearGround(_object->Position()) || (!_arc.IsPathBroken && isNearGround(_arc.AimPoint));
}

void ThrowingObjectProcessData::Land(const ThrowablesUseController& effects) const {
    // The trail is unparented before the node is destroyed; as a child it would vanish with the
    // item instead of fading out.
    if (const Ref<TrailRenderer> trail = _object->GetComponentInChildren<TrailRenderer>()) {
        trail->SetSelfDestroy(true);
        trail->GetNode().SetParent(nullptr);
        trail->GetNode().DestroyAfter(kTrailOutlivesItem);
    }
    // The position must be read before Discard. The effect happens where the item is, even when
    // only the aim point was near ground.
    const Vec3 position = _object->Position();
    Discard();
    effects.Use(_flyingObjectType, position);
}

void ThrowingObjectProcessData::FlyToEmpty(float step) {
    _toEmptyFlyingTimer -= Time::DeltaTime();
    if (_toEmptyFlyingTimer <= 0.f) {
        Discard();
        return;
    }
    const std::vector<Vec3>& points = _arc.ParabolaPoints;
    // The heading is that of the arc's last segment. With fewer than two points there is none, and
    // the item just sinks.
    const Vec3 heading = points.size() > 1 ? Normalized(points.back() - points[points.size() - 2]) : Vec3();
    // Halfway between heading and down: a level heading of (1, 0, 0) gives (0.5, -0.5, 0), about
    // 0.71 long, so the item drifts down more slowly than it flew.
    _object->Translate(Lerp(heading, kDown, 0.5f) * step);
}

} // namespace quietus
