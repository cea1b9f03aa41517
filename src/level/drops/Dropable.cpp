/*
 * Takes a drop from its throw to the player. Init must come first, since throwing reads the
 * configs and collecting follows the stored player node. DropIt then claims the reward at once or
 * throws the body. Frame updates show the glow and, after a short wait, look for the player;
 * collecting starts a routine that flies the drop in, runs the callback and destroys the node.
 * Flags keep the glow and the collecting from starting twice.
 */
#include "level/drops/Dropable.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "flow/config/Configs.h"
#include "flow/progress/DropablesCounter.h"
#include "flow/services/VibrationManager.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kLooseSeconds = 1.f; // before a thrown drop notices the player
constexpr float kLeastLift = 0.6f;   // factors on the upward throw
constexpr float kMostLift = 1.3f;
constexpr float kThrowTorque = 10.f;
constexpr float kExtraGravity = 3.f; // an impulse on every physics step

constexpr float kGlowDelay = 1.5f; // seconds
constexpr float kGlowGrowSeconds = 0.3f;

constexpr float kFlightSpeedPerUnit = 10.f; // of distance left
constexpr float kSlowestFlight = 5.f;       // units a second
constexpr float kFastestFlight = 15.f;
constexpr float kArrivalHeight = 1.f;
constexpr float kCollectEffectSeconds = 1.f;
constexpr float kTrailSeconds = 0.5f;

void LeaveBehind(Node& effect, float seconds) {
    // Detached first, so that the effect is not destroyed along with the drop it belonged to.
    effect.SetParent(nullptr);
    effect.DestroyAfter(seconds);
}

} // namespace

void Dropable::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _particlesForOutMoving, CollectParticles, _trailParticle, _rigidbody, _dropParticle);
    fields.MayBeEmpty(_trailParticle);
    fields.MayBeEmpty(_dropParticle);
}

void Dropable::Init(const Configs& configs, bool isShowLight, bool isFromBox) {
    _configs = configs;
    _isShowLight = isShowLight;
    _isFromBox = isFromBox;
    _player = DIContainer::AsSingle<EnemiesController>()->GetPlayer()->GetNode();
}

const DropableConfigs& Dropable::Settings() const {
    return _configs->DropableConfigs;
}

void Dropable::DropIt(bool isMustCollectByDistance, bool isAutoCollect, const Vec3& forceDirection) {
    // An automatic claim returns before the counter is touched, so it needs no matching decrement.
    if (isAutoCollect) {
        ClaimResources();
        GetNode().Destroy();
        return;
    }
    if (!GetNode().IsActive()) { // a bonus enemy throws again those that are still about
        // Balances the single decrement in Arrive; counting an active drop again would leave the
        // total too high.
        DropablesCounter::Increment(Type);
    }
    _beforeCollectingTimer = kLooseSeconds;
    _isMustCollectByDistance = isMustCollectByDistance;
    _beforeShowParticle = 0.f;
    for (const Ref<Node>& effect : _particlesForOutMoving) {
        // Once detached, these effects no longer follow the drop. OnFrame moves them instead, and
        // Arrive has to destroy them separately.
        effect->SetParent(nullptr);
    }
    GetNode().SetActive(true);
    Throw(forceDirection);
}

void Dropable::Throw(const Vec3& forceDirection) const {
    const DropableConfigs& settings = Settings();
    const float halfSpread = settings.ForceRandomizeAngle / 2.f;
    // A zero force picks a random direction. Any other is turned about the vertical by up to half
    // the spread: a setting of 60 gives -30 to 30 degrees.
    const Vec3 direction = IsZero(forceDirection)
                               ? Random::InsideUnitSphere()
                               : AngleAxis(Random::Range(-halfSpread, halfSpread), kUp) * forceDirection;
    const float lift = settings.ForceOfThrowingUp * Random::Range(kLeastLift, kMostLift);
    const float strength = _isFromBox ? settings.ForceOfThrowingBoxes : settings.ForceOfThrowingEnemies;
    // The lift replaces the direction's height before the strength is applied, so the strength
    // scales the upward part too.
    _rigidbody->AddForce(WithY(direction, lift) * strength);
    _rigidbody->AddTorque(Random::InsideUnitSphere() * kThrowTorque);
}

void Dropable::OnPhysicsStep() {
    // Collecting makes the body kinematic, which ends the extra pull while the routine moves the
    // node.
    if (!_rigidbody->IsKinematic()) {
        _rigidbody->AddForce(kDown * kExtraGravity, ForceMode::Impulse);
    }
}

void Dropable::OnFrame() {
    UpdateGlow();
    for (const Ref<Node>& effect : _particlesForOutMoving) {
        effect->SetPosition(Position());
    }
    if (!_isCollected && _isMustCollectByDistance) {
        CollectIfPlayerIsNear();
    }
}

void Dropable::UpdateGlow() {
    if (!_dropParticle || !_isShowLight || _isCollected) {
        return;
    }
    Node& glow = _dropParticle->GetNode();
    if (_isLightShowed) {
        // Reset on each frame, so that the glow does not turn with the tumbling body.
        glow.SetRotation(kNoRotation);
        return;
    }
    _beforeShowParticle += Time::DeltaTime();
    if (_beforeShowParticle >= kGlowDelay) {
        _isLightShowed = true;
        // Read before the scale is set to zero, because the tween needs it as its end value.
        const Vec3 fullScale = glow.LocalScale();
        glow.SetActive(true);
        glow.SetLocalScale(0.f);
        Tweens::Scale(glow, fullScale, kGlowGrowSeconds);
        _dropParticle->Play();
    }
}

void Dropable::CollectIfPlayerIsNear() {
    _beforeCollectingTimer -= Time::DeltaTime();
    // Both conditions must hold: the wait since the throw is over, and the player is near. Height
    // is ignored, so a drop above or below the player can still be collected.
    if (_beforeCollectingTimer <= 0.f &&
        HorizontalDistance(Position(), _player->Position()) <= Settings().DistanceToCollectDropable) {
        Collect({this, &Dropable::ClaimResources});
    }
}

void Dropable::Collect(Callback<> onReachTarget) {
    // Only the first call counts; the callback of a later one is never run.
    if (std::exchange(_isCollected, true)) {
        return;
    }
    _rigidbody->SetKinematic(true);
    if (_dropParticle) {
        _dropParticle->GetNode().SetActive(false);
    }
    StartRoutine(FlyToPlayer(std::move(onReachTarget)));
}

Routine Dropable::FlyToPlayer(Callback<> onReachTarget) {
    float distance = 0.f;
    do {
        // Measured before this frame's move, and tested after it, so the drop takes at least one
        // step and notices its arrival a frame late.
        distance = HorizontalDistance(Position(), _player->Position());
        // At 1 unit the speed is 10; at 2 units it is capped at 15, and at 0.3 it is raised to 5
        // so that the flight does not stall.
        const float speed = std::clamp(kFlightSpeedPerUnit * distance, kSlowestFlight, kFastestFlight);
        const Vec3 target = _player->Position() + kUp * kArrivalHeight;
        GetNode().SetPosition(MoveTowards(Position(), target, speed * Time::DeltaTime()));
        AWAIT(NextFrame{});
    } while (distance > Settings().CollectingDistance);
    // The callback runs before Arrive destroys the node, since the claim reads this object's
    // reward data.
    onReachTarget();
    Arrive();
}

void Dropable::Arrive() {
    DIContainer::AsSingle<IAudioManager>()->PlaySound("PlayerPickUp");
    for (const Ref<Node>& effect : _particlesForOutMoving) {
        effect->Destroy();
    }
    for (const Ref<ParticleSystem>& effect : CollectParticles) {
        effect->Play();
        LeaveBehind(effect->GetNode(), kCollectEffectSeconds);
    }
    if (_trailParticle) {
        LeaveBehind(*_trailParticle, kTrailSeconds);
    }
    GetNode().Destroy();
    DropablesCounter::Decrement(Type);
    DIContainer::AsSingle<VibrationManager>()->MoneyFillSoft();
}

void Dropable::ClaimResources() const {
    _rewardsData.ClaimAll();
    RewardsBetweenLevelsFileProvider::Save(_rewardsData);
}

} // namespace quietus
