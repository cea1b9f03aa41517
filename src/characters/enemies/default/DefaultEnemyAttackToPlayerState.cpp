/*
 * Picks between a shove, a chase and a shot by the distance to the player. ShootAtPlayer gathers
 * time and starts ShootDamage, which runs on the guard and lands the shot a little later. An
 * instant shot that sees the player deals its damage here, then may draw a trail and break glass.
 */
#include "characters/enemies/default/DefaultEnemyAttackToPlayerState.h"

#include "characters/enemies/base/WatchfulEnemy.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "level/projectiles/IProjectilesFactory.h"
#include "level/triggers/BulletsTriggerCatcher.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr std::string_view kPushableTag = "Pushable";
constexpr float kFirstShotHeadStart = 0.8f; // the share of the pause that is skipped before the first shot
constexpr float kShotDelay = 0.2f;          // seconds from the clip's start to the shot itself
constexpr float kTrailTime = 0.2f;          // seconds

} // namespace

DefaultEnemyAttackToPlayerState::DefaultEnemyAttackToPlayerState(WatchfulEnemy& guard)
    : PursuitState(guard), _guard(guard) {}

void DefaultEnemyAttackToPlayerState::Enter() {
    // With 2 s between shots the trigger starts at 1.6, so the first shot comes after 0.4 s of
    // aiming.
    _shootingTrigger = kFirstShotHeadStart * _data.TimeBetweenShooting;
    PursuitState::Enter();
}

void DefaultEnemyAttackToPlayerState::Exit() {
    PursuitState::Exit();
    // Leaving the fight removes the last trail at once, without waiting for its time to run out.
    if (_createdTrail) {
        _createdTrail->Destroy();
    }
}

void DefaultEnemyAttackToPlayerState::Engage(float distanceToPlayer) {
    // This comes before the range test, so a guard with the tag shoves at a distance from which
    // another would shoot.
    if (_guard.GetNode().Tag() == kPushableTag && distanceToPlayer <= _data.DefendRadius) {
        _guard.PushPlayer();
        return;
    }
    const bool isInRange = distanceToPlayer < _data.DistanceToShoot;
    if (isInRange != _isShooting) {
        _isShooting = isInRange; // the change takes a frame
    } else if (_isShooting) {
        ShootAtPlayer();
    } else {
        ChasePlayer();
    }
}

void DefaultEnemyAttackToPlayerState::ShootAtPlayer() {
    AimAtPlayer();
    _shootingTrigger += Time::DeltaTime();
    if (_shootingTrigger >= _data.TimeBetweenShooting) {
        // Time beyond the pause is dropped, and the head start is not given again until the next
        // Enter.
        _shootingTrigger = 0.f;
        _animator.Shot();
        _guard.StartRoutine(ShootDamage());
    }
}

// Once the trigger is pulled the shot goes off, even if the guard has left this state or died meanwhile.
Routine DefaultEnemyAttackToPlayerState::ShootDamage() {
    AWAIT(Seconds{kShotDelay});

    // The muzzle and the player are read after the delay, so the shot uses where they are now and
    // not where they were when the clip began.
    const Vec3 muzzle = _guard.FlashMuzzle().Position();
    _guard.PlayWeaponSound();

    AbstractCharacter& player = _guard.Player();
    const Vec3 direction = Normalized(Flat(player.Position() - muzzle));
    const CharacterDamageInfo info{_guard.GetEnemyUniqueName(), _guard.Position(), true};
    if (_data.ShootingType != EnemyShootingType::Instant) {
        _guard.Projectiles().Spawn(_data.ProjectileType, muzzle, direction, _guard.GetDamage(), info, false);
    } else if (IsSeePlayer()) {
        player.TakeDamage(_guard.GetDamage(), DamageTypes::Physical, info, _guard.Position());
        CreateShootTrailToPlayer(muzzle, direction);
    }
}

void DefaultEnemyAttackToPlayerState::CreateShootTrailToPlayer(const Vec3& muzzle, const Vec3& direction) {
    const LayerMask playerMask = _guard.GetConfigs().LayersSettings.PlayerLayerMask;
    const std::optional<RaycastHit> hit = Physics::Raycast(muzzle, direction, Physics::kUnlimited, playerMask);
    // The damage has already been dealt by now. A ray that finds no player, or a guard no longer
    // alarmed, costs only the trail and the broken glass.
    if (!hit || !_guard.IsAlarmed()) {
        return;
    }
    const Ref<LineRenderer> trail = _guard.Prefabs().EnemyShootingTrail.As<LineRenderer>().Instantiate();
    trail->SetPoints({muzzle, hit->point});
    _createdTrail = trail->GetNode();
    _createdTrail->DestroyAfter(kTrailTime);
    TryBreakGlass(muzzle, direction);
}

void DefaultEnemyAttackToPlayerState::TryBreakGlass(const Vec3& muzzle, const Vec3& direction) const {
    const LayersSettings& layers = _guard.GetConfigs().LayersSettings;
    // Limits the ray to the guard's distance from the player, so that glass far behind the player
    // is not reached.
    const float distance = Distance(_guard.Position(), _guard.Player().Position());
    const LayerMask mask = layers.GlassLayer | layers.PlayerLayerMask | layers.WallsLayer;
    // Walls and the player are in the mask too, but only a collider with a catcher reacts.
    for (const RaycastHit& hit : Physics::RaycastAll(muzzle, direction, distance, mask)) {
        // An earlier hit may have shattered the pane that this collider belonged to.
        if (const auto catcher = hit.collider ? hit.collider->GetComponent<BulletsTriggerCatcher>() : nullptr) {
            catcher->RaiseEvent(hit.point, direction);
        }
    }
}

} // namespace quietus
