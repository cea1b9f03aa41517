/*
 * Turns a pursuit into a spraying attack: the distance to the player decides whether he chases,
 * starts the jet, aims it or ends it. `_isShooting` is the shared switch. `StartSpray` and
 * `StopSpray` flip it, `Update` eases the emission and advances the swing by it, and `LateUpdate`
 * turns the hips and carries the effect to the nozzle. Damage runs apart from all this, in the
 * routine that lives from `StartSpray` to `StopSpray`.
 */
#include "characters/enemies/toxic/ToxicAttackToPlayerState.h"

#include "characters/enemies/base/AbstractEnemy.h"
#include "characters/enemies/base/WeaponController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/config/WeaponsContainer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr int kToxicPathCheckFrames = 20;
constexpr float kEmissionRampSpeed = 4.f;    // per second
constexpr float kHipsSwingSpeed = 3.f;       // radians of phase a second
constexpr float kHipsSwingShare = 1.f / 3.f; // of the view's angle, to either side
constexpr float kHipsSwingMiddle = -14.f;    // degrees; the sprayer is held on the right
constexpr float kHipsStraightenSpeed = 20.f; // per second

} // namespace

ToxicAttackToPlayerState::ToxicAttackToPlayerState(AbstractEnemy& toxic, Node& hipsToRotate)
    : PursuitState(toxic, kToxicPathCheckFrames),
      _toxic(toxic),
      _hipsToRotate(hipsToRotate),
      _createdFire(toxic.Prefabs().ToxicAcidFireFX.Instantiate()) {
    // The authored rates must be read before the reset below sets them to 0, since every later
    // rate is a share of them.
    for (const Ref<ParticleSystem>& particle : _createdFire->GetComponentsInChildren<ParticleSystem>()) {
        _particles.push_back({particle, particle->EmissionRate()});
    }
    ResetParticlesEmission();
}

// Should the pursuit leave the state, `Exit` has ended the spray, and there is no jet left to ease.
void ToxicAttackToPlayerState::Update() {
    PursuitState::Update();
    const float deltaTime = Time::DeltaTime();
    SetEmission(MoveTowards(_currentParticleEmitPercentage, _isShooting ? 1.f : 0.f, kEmissionRampSpeed * deltaTime));
    // Dropping the phase to 0 makes each spray begin from the middle of the swing.
    _hipsRotationTimer = _isShooting ? _hipsRotationTimer + kHipsSwingSpeed * deltaTime : 0.f;
}

void ToxicAttackToPlayerState::LateUpdate() {
    if (_isShooting) {
        // With a view angle of 90 degrees the swing is 30 to either side, so the hips run from -44
        // to 16. A full cycle takes about 2.1 seconds.
        const float swing = std::sin(_hipsRotationTimer) * kHipsSwingShare * _data.FOVAngle;
        _hipsToRotate->SetLocalRotation(AngleAxis(kHipsSwingMiddle + swing, kUp));
    } else {
        const float share = kHipsStraightenSpeed * Time::DeltaTime();
        _hipsToRotate->SetLocalRotation(Lerp(_hipsToRotate->LocalRotation(), kNoRotation, share));
    }
    // Read after the hips are set, so that a nozzle hanging from them is taken in this frame's
    // pose.
    const Node& nozzle = _toxic.Weapon()->FirstShootPoint();
    _createdFire->SetPosition(nozzle.Position());
    _createdFire->SetForward(nozzle.Forward());
}

void ToxicAttackToPlayerState::Exit() {
    PursuitState::Exit();
    StopSpray();
    // `StopSpray` leaves the jet to be eased down by later updates. None follow once the state is
    // left, so the emission is cut here.
    ResetParticlesEmission();
}

// Starting and stopping the spray each take a frame.
void ToxicAttackToPlayerState::Engage(float distanceToPlayer) {
    const bool isInRange = distanceToPlayer < _data.DistanceToShoot;
    if (isInRange && _isShooting) {
        AimAtPlayer();
    } else if (isInRange) {
        StartSpray();
    } else if (_isShooting) {
        StopSpray();
    } else {
        ChasePlayer();
    }
}

void ToxicAttackToPlayerState::MoveToExactPoint() {
    StopSpray();
    PursuitState::MoveToExactPoint();
}

// Has no check of its own against a second start: `Engage` calls it only while `_isShooting` is
// false.
void ToxicAttackToPlayerState::StartSpray() {
    _isShooting = true;
    DIContainer::AsSingle<IAudioManager>()->PlaySound(_data.Weapon->AudioName);
    _shootingRoutine = _toxic.StartRoutine(Spray());
}

void ToxicAttackToPlayerState::StopSpray() {
    // The exchange lets every caller stop without asking first. Only the call that finds a running
    // spray touches the sound and the routine.
    if (std::exchange(_isShooting, false)) {
        DIContainer::AsSingle<IAudioManager>()->StopAllWithName(_data.Weapon->AudioName, true);
        _shootingRoutine.Stop();
    }
}

Routine ToxicAttackToPlayerState::Spray() {
    // With 1 second between hits, they land at 0.5, 1.5 and 2.5 seconds. A player who gets away
    // within the first half second is not hurt.
    AWAIT(Seconds{_data.TimeBetweenShooting / 2.f});
    while (true) {
        _toxic.Player().TakeDamage(_toxic.GetDamage(), DamageTypes::Physical,
                                   {_toxic.GetEnemyUniqueName(), _mover.GetPos(), false}, _mover.GetPos());
        AWAIT(Seconds{_data.TimeBetweenShooting});
    }
}

void ToxicAttackToPlayerState::SetEmission(float share) {
    _currentParticleEmitPercentage = share;
    for (const ParticleEffectSetup& setup : _particles) {
        setup.Particle->SetEmissionRate(setup.DefaultEmission * share);
    }
}

} // namespace quietus
