/*
 * Looks for characters inside a cone at intervals, raises a signal for those it sees, and draws
 * the cone as a coloured fan. Init has to come before SetValues, which relies on the owner and the
 * slow-motion zone settled there. While the cone is enabled, a routine rebuilds the list of caught
 * characters that IsSee reads. The frame step works out from the player's distance and the frame
 * time how coarse the work may be; the late step places, traces and colours the cone, skipping
 * frames when throttled.
 */
#include "characters/vision/FieldOfView.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/object/Statics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/material/Material.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kMinScanDelay = 0.2f; // seconds
constexpr float kMaxScanDelay = 0.25f;
constexpr std::size_t kMaxRememberedCatches = 10;
constexpr float kObstacleRayHeight = 0.5f;
constexpr float kTargetRayHeight = 0.6f;
constexpr float kShoulderShare = 0.9f; // of a capsule's radius: how far out its sides are aimed at

constexpr float kFullPrecisionDistance = 150.f; // squared
constexpr float kCoarsestPrecision = 5.f;
constexpr float kThrottledDistanceFactor = 1.5f; // on the squared `_maxDistance`
constexpr float kSlowFrameTime = 1.f / 30.f;     // seconds

constexpr float kBlindSpeed = 6.f;   // per second
constexpr float kOffsetSpeed = 10.f; // per second
constexpr float kConeHeight = 0.02f;
constexpr float kShaderRangePadding = 0.5f;

// Counts the cones, so that those made one after another take turns when they are throttled.
struct ConeCounter {
    int FOVID = 0;
};

} // namespace

void FieldOfView::Describe(FieldVisitor& fields) {
    _fan.Describe(fields);
    DESCRIBE(fields, _targetMask, _defalutColor, _aggroColor, _childTransform, _changeColorSpeed, _angleScaleKoeff,
             _radiusScaleKoeff, _shaderRangeVisualKoeff);
    // The frame count and the cone counter are both taken modulo this, so it must not be zero.
    fields("frameSkip", _frameSkip, Within{1, 60});
    DESCRIBE(fields, _maxDistance);
    fields.MayBeEmpty(_childTransform);
}

// The EnemiesController must already be registered and hold the player, because without a player
// the frame steps do nothing. The parent and the enemy data may be null.
void FieldOfView::Init(Ref<AbstractCharacter> parent, const Configs& configs, Ref<const EnemyData> enemyData) {
    _parent = std::move(parent);
    _player = DIContainer::AsSingle<EnemiesController>()->GetPlayer();
    // With a `_frameSkip` of 3, successive cones get 1, 2, 0, 1 and so on; when throttled, the one
    // holding 1 is redrawn on frames 1, 4 and 7.
    _currentFOVID = ++Statics::Get<ConeCounter>().FOVID % _frameSkip;
    _blindValue = 1.f;
    _color = _defalutColor;
    _hasSlowmoZone = _childTransform && enemyData && enemyData->IsActivateHelperSlowmo &&
                     configs.SlowmoHelperSettings.IsUseSlowmoHelper;
    if (_hasSlowmoZone) {
        WatchSlowmoZone();
    }
    if (_parent) {
        _maxRotationOffset = GetNode().Rotation() * glm::inverse(_parent->GetNode().Rotation());
    }
}

void FieldOfView::SetValues(float angle, float radius) {
    // Stored before the angle, because SetAngle scales the zone by both.
    _viewRadius = radius;
    SetAngle(angle);
    _fan.GetMaterial().SetFloat(ShaderProperty::Range, (radius + kShaderRangePadding) * _shaderRangeVisualKoeff);
    if (_childTransform) {
        _childTransform->GetNode().SetActive(_hasSlowmoZone);
    }
    if (_parent) {
        GetNode().SetParent(nullptr); // it turns on its own from here on
    }
}

void FieldOfView::SetAngle(float angle) {
    _viewAngle = angle;
    if (_hasSlowmoZone) {
        Node& zone = _childTransform->GetNode();
        zone.SetLocalScale({_angleScaleKoeff * _viewAngle, zone.LocalScale().y, _radiusScaleKoeff * _viewRadius});
    }
}

void FieldOfView::WatchSlowmoZone() {
    _childTransform->OnCharacterEntered.Connect(this, [this] { _isSeeForSlowmoHelper = true; });
    _childTransform->OnCharacterExit.Connect(this, [this] { _isSeeForSlowmoHelper = false; });
}

// A null target is what makes CalculateTransformation follow the body, and without an owner the
// target stays null.
void FieldOfView::AttackViewToHeadForward(float speed) {
    _currentTargetView = _parent ? _parent->GetHead() : nullptr;
    _lerpToHeadSpeed = speed;
}

void FieldOfView::AttackViewToBodyForward() {
    _currentTargetView = nullptr;
}

// Answers from the latest scan, so it can lag by a scan delay, and it knows no more than the first
// ten catches.
bool FieldOfView::IsSee(const AbstractCharacter& character) const {
    return std::ranges::any_of(_charactersArray, [&](const auto& caught) { return caught == &character; });
}

void FieldOfView::OnEnable() {
    if (_parent) {
        CalculateTransformation(); // the owner may have gone far since the cone was switched off
    }
    // The delay is drawn once at each enabling, so that cones switched on together do not all keep
    // scanning in the same frame. The first scan comes after the delay, not at once.
    _scanning = StartRoutine(ScanRoutine(Random::Range(kMinScanDelay, kMaxScanDelay)));
}

// A cone that is switched off sees nothing, and gets no word of the player leaving its zone.
void FieldOfView::OnDisable() {
    _scanning.Stop();
    _charactersArray.clear();
    _isSeeForSlowmoHelper = false;
}

void FieldOfView::OnFrame() {
    if (!_player) {
        return;
    }
    _blindValue = Lerp(_blindValue, _isBlind ? 0.f : 1.f, kBlindSpeed * Time::DeltaTime());
    // A higher precision value is coarser. It is 1 at a squared distance of 150, 5 at
    // `_maxDistance`, which is itself squared, and 3 halfway, where a scan delay of 0.2 seconds
    // stretches to 0.6.
    const float remoteness = InverseLerp(kFullPrecisionDistance, _maxDistance, SquaredDistanceToPlayer());
    _calculationPrecision = Lerp(1.f, kCoarsestPrecision, remoteness);
    _isOptimizationMode = Time::DeltaTime() > kSlowFrameTime;
}

void FieldOfView::OnLateFrame() {
    if (!_player) {
        return;
    }
    const bool isThrottled = _isOptimizationMode || SquaredDistanceToPlayer() > kThrottledDistanceFactor * _maxDistance;
    // A skipped frame leaves out placing, tracing and colouring alike.
    if (!isThrottled || Time::FrameCount() % _frameSkip == _currentFOVID) {
        CalculateView();
    }
}

float FieldOfView::SquaredDistanceToPlayer() const {
    return SquaredLength(_player->Position() - Position());
}

Routine FieldOfView::ScanRoutine(float delay) {
    while (true) {
        AWAIT(Seconds{delay * _calculationPrecision});
        FindVisibleTargets();
    }
}

void FieldOfView::FindVisibleTargets() {
    _charactersArray.clear();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), GetViewRadius(), _targetMask)) {
        if (!IsActiveAndEnabled()) {
            return; // the reaction to an earlier catch has switched the cone off
        }
        const Ref<AbstractCharacter> character = collider ? collider->GetComponent<AbstractCharacter>() : nullptr;
        // A character at the very origin has not been put in its place yet.
        if (character && character != _parent && !IsZero(character->Position()) && CanSee(*character)) {
            CatchTarget(*character);
        }
    }
}

// A capsule is seen if its middle or either of its sides is.
bool FieldOfView::CanSee(const AbstractCharacter& target) const {
    const Ref<CapsuleCollider> capsule = target.GetComponent<CapsuleCollider>();
    if (!capsule) {
        return CanSeeAlong(target, Flat(target.Position() - Position()));
    }
    const Vec3 middle = Flat(capsule->WorldCenter() - Position());
    // Lies across the line of sight: for a capsule radius of 0.5, the side rays aim 0.45 to either
    // side of the middle.
    const Vec3 side = Normalized(glm::cross(kUp, middle)) * (kShoulderShare * capsule->Radius());
    return CanSeeAlong(target, middle) || CanSeeAlong(target, middle + side) || CanSeeAlong(target, middle - side);
}

// The first character on the line need not be the target, only on the target's side.
bool FieldOfView::CanSeeAlong(const AbstractCharacter& target, const Vec3& direction) const {
    // Half the view angle lies on either side of forward: with an angle of 90, a target 45 degrees
    // off is already out.
    if (Angle(Forward(), direction) >= GetViewAngle() / 2.f) {
        return false;
    }
    const float length = HorizontalDistance(Position(), target.Position());
    const auto first = Physics::Raycast(Position() + kUp * kTargetRayHeight, direction, length, _targetMask);
    if (!first || first->distance == 0.f) {
        return false;
    }
    const Ref<AbstractCharacter> character = first->collider->GetComponent<AbstractCharacter>();
    if (!character || character->IsPlayer() != target.IsPlayer()) {
        return false;
    }
    // Only an obstacle nearer than the character hides it: a wall at 4 hides someone at 5, but a
    // wall at 5 does not hide someone at 4.
    const auto obstacle =
        Physics::Raycast(Position() + kUp * kObstacleRayHeight, direction, length, _fan.ObstacleMask());
    return !obstacle || obstacle->distance >= first->distance;
}

void FieldOfView::CatchTarget(AbstractCharacter& target) {
    // Remembered before the signal goes out, so that a handler asking IsSee finds the target, and
    // a handler that switches the cone off leaves the list empty. From the eleventh catch on, the
    // signal is still raised but the character is not remembered.
    if (_charactersArray.size() < kMaxRememberedCatches) {
        _charactersArray.emplace_back(target);
    }
    OnSomeCharacterCatched.Raise(target);
}

// The cone is placed before it is traced, so that the fan meets the walls exactly even while it turns.
void FieldOfView::CalculateView() {
    if (_parent) {
        CalculateTransformation();
    }
    _fan.Draw(GetNode(), GetViewAngle(), GetViewRadius(), _calculationPrecision);

    _color = Lerp(_color, _isAggro ? _aggroColor : _defalutColor, _changeColorSpeed * Time::DeltaTime());
    Material& material = _fan.GetMaterial();
    material.SetVector(ShaderProperty::Center, Vec4(Position(), 0.f));
    material.SetColor(ShaderProperty::BaseColor, _color);
}

void FieldOfView::CalculateTransformation() {
    const float deltaTime = Time::DeltaTime();
    _lerpedRotationOffset =
        Lerp(_lerpedRotationOffset, _isOffsetActive ? _maxRotationOffset : kNoRotation, kOffsetSpeed * deltaTime);

    Node& cone = GetNode();
    // SetValues detached the cone from its owner, so it has to be brought along by hand. Callers
    // make sure there is an owner.
    cone.SetPosition(WithY(_parent->Position(), kConeHeight));
    if (_currentTargetView) {
        // Only the head's yaw is used, so a nod does not tilt the cone. The cone eases toward the
        // head, whereas the body's rotation below is taken over at once.
        const Quat headYaw = AngleAxis(YawOf(_currentTargetView->Forward()), kUp);
        cone.SetRotation(Slerp(cone.Rotation(), headYaw * _lerpedRotationOffset, _lerpToHeadSpeed * deltaTime));
    } else {
        cone.SetRotation(_parent->GetNode().Rotation() * _lerpedRotationOffset);
    }
}

} // namespace quietus
