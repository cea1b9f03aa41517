/*
 * Moves a thrown bomb by a normalised timer and then sets it off. Init stores the flight and
 * resets its state, and OnFrame calls Fly until the timer reaches 1. The following frame runs the
 * callback and Explode, which deals the damage and destroys the node.
 */
#include "level/hazards/bombs/AutomaticBomb.h"

#include "characters/base/CharacterDamageInfo.h"
#include "core/container/DIContainer.h"
#include "flow/config/LevelSettings.h"
#include "flow/config/PrefabsContainer.h"
#include "level/explosions/ExplosionUtils.h"
#include "platform/content/Describe.h"

namespace quietus {
namespace {

constexpr float kLandingEffectHeight = 0.4f;
constexpr float kAuthoredBlastRadius = 3.f; // what the effect covers at scale 1
constexpr float kSidewaysYaw = -90.f;       // the model flies along its x axis

} // namespace

void AutomaticBomb::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _scaleWhileFlyingCurve, _heightCurve, _maxFlyingHeight, _flyingDuration);
}

void AutomaticBomb::Init(const PrefabsContainer& prefabs, const BombsSettings& bombsSettings, const Vec3& startPoint,
                         const Vec3& endPoint, Callback<> explosionCallback,
                         std::vector<Ref<AbstractCharacter>> charactersToIgnore) {
    _prefabs = prefabs;
    _explosionRadius = bombsSettings.FlyingBombExplosionRadius;
    // Flying bombs have a radius setting of their own but share their damage with mines.
    _damage = bombsSettings.MineDamage;
    _startPoint = startPoint;
    _endPoint = endPoint;
    _activationCallback = std::move(explosionCallback);
    _charactersToIgnore = std::move(charactersToIgnore);
    _flyingTimer = 0.f;
    _isActivated = false;
    // Placing and scaling the node here gives it the pose of the start of the flight before the
    // first Fly.
    GetNode().SetPosition(startPoint);
    GetNode().SetLocalScale(_scaleWhileFlyingCurve.Evaluate(0.f));
}

void AutomaticBomb::OnFrame() {
    if (_isActivated) {
        _activationCallback();
        Explode();
    } else {
        Fly();
    }
}

void AutomaticBomb::Fly() {
    // Progress is a share of the flight, not seconds: with a duration of 0.5, a frame of 0.1 s
    // adds 0.2.
    _flyingTimer += Time::DeltaTime() / _flyingDuration;
    Node& node = GetNode();
    node.SetLocalScale(_scaleWhileFlyingCurve.Evaluate(_flyingTimer));
    node.SetPosition(Lerp(_startPoint, _endPoint, _flyingTimer) +
                     kUp * (_maxFlyingHeight * _heightCurve.Evaluate(_flyingTimer)));
    node.SetRotation(LookRotation(Flat(_endPoint - _startPoint)) * Euler(0.f, kSidewaysYaw, 0.f));
    // Set after the move, so the bomb spends a frame at its landing pose before it goes off.
    _isActivated = _flyingTimer >= 1.f;
}

// A direct call skips the callback, which OnFrame runs. The effect is scaled to the real reach: a
// radius of 6 gives a scale of 2.
void AutomaticBomb::Explode() const {
    _prefabs->DefaultExplosionParticle.Instantiate(Position() + kUp * kLandingEffectHeight)
        ->SetLocalScale(_explosionRadius / kAuthoredBlastRadius);
    DIContainer::AsSingle<ExplosionUtils>()->DealDamageAllAroundWithIgnorance(
        Position(), _explosionRadius, _damage, {"Bomb", Position()}, _charactersToIgnore);
    // Comes last, since the effect and the damage both read the node's position.
    GetNode().Destroy();
}

} // namespace quietus
