/*
 * Chases until the player is closer than DistanceToExplode, then starts a wind-up routine. The
 * routine raises _isExplode, which is not lowered again and keeps Update from pursuing. It ends in
 * the blast, or in nothing if the body is liquidated first.
 */
#include "characters/enemies/bomber/BomberAttackPlayerState.h"

#include "characters/enemies/explosive/ExplosiveEnemy.h"
#include "flow/config/EnemyData.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kWindUpTime = 1.f; // seconds

} // namespace

BomberAttackPlayerState::BomberAttackPlayerState(ExplosiveEnemy& bomber) : PursuitState(bomber), _bomber(bomber) {}

void BomberAttackPlayerState::Update() {
    if (!_isExplode) {
        PursuitState::Update();
    }
}

void BomberAttackPlayerState::Engage(float distanceToPlayer) {
    if (distanceToPlayer >= _data.DistanceToExplode) {
        ChasePlayer();
    } else {
        _bomber.StartRoutine(WindUp());
    }
}

Routine BomberAttackPlayerState::WindUp() {
    _isExplode = true;
    _bomber.SetAttackable(false);
    _animator.SetPose(EnemyPose::Stand);
    _animator.Scream();
    // The disc's share follows the time: 0.25 s into the wind-up it is 0.25.
    for (float elapsed = 0.f; elapsed <= kWindUpTime; elapsed += Time::DeltaTime()) {
        _bomber.ShowExplosionRadius(elapsed / kWindUpTime);
        AWAIT(NextFrame{});
        if (_bomber.IsLiquidated()) {
            co_return;
        }
    }
    _bomber.Explode();
}

} // namespace quietus
