#pragma once

#include "flow/config/DamageTypes.h"
#include "flow/config/ProjectileTypes.h"
#include "platform/content/Asset.h"
#include "platform/math/Curve.h"

#include <vector>

namespace quietus {

class BoxInfo;
class WeaponsContainer;
struct Within;

enum class EnemyShootingType {
    Instant = 0,
    Projectile = 1,
    ProjectilesSequence = 2,
    FlameFlow = 4,
    HorizontalBurst = 8,
    Throwing = 16,
};

// The tuning of one kind of enemy or boss. Times are seconds, angles degrees, distances world units.
class EnemyData final : public Asset {
public:
    // What a cone of view may span, in degrees: its rays and its mesh grow with it.
    static const Within kViewAngles;

    Ref<WeaponsContainer> Weapon;
    bool IsDoubleWeapon = false;

    float PatrolSpeed = 1.f;
    float ChaseSpeed = 1.f;
    float WaitingOnLookPoint = 1.f;
    bool IsPushable = true;     // the blow that kills it pushes the body
    bool IsLiquidatable = true; // the body can be disposed of
    bool IsAutomaticLiquidatable = true;
    float OnAnglesRotationSpeed = 10.f; // at the corners of its path
    float IdleRotationSpeed = 2.f;      // while looking around

    float FOVAngle = 90.f;
    float MinFOVAngle = 10.f;
    float ViewRange = 7.f;
    float ChangeViewRangeSpeed = 0.5f;

    float DefaultDamage = 5.f;
    float ExplosionDamage = 30.f;
    float TimeBetweenShooting = 1.f;
    float DistanceToShoot = 8.f;
    float DistanceToExplode = 1.f;
    float DistanceToKeep = 2.f;
    EnemyShootingType ShootingType = EnemyShootingType::Instant;
    ProjectileTypes ProjectileType = ProjectileTypes::Straight;
    float ProjectilesSequenceTimer = 0.2f;
    int ProjectilesSequenceAmount = 4;
    int BurstProjectilesAmount = 4;
    float BurstAngle = 60.f;
    Curve RotationCurve;
    bool ReverseShooting = false;

    int Health = 0;
    std::vector<DamageTypes> IgnoreDamageMap;
    bool IsActivateHelperSlowmo = true;
    float ChanceToDrop = 20.f; // percent
    Ref<BoxInfo> DropData;

    // The push with which it keeps the player off.
    float DefendRadius = 1.3f;
    float DefendPushSpeed = 2.f;
    float DefendPushTime = 0.3f;
    bool IsAttackOnDefend = false;
    float DefendAttackDamage = 20.f;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
