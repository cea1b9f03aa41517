/*
 * Lists the tuning of an enemy kind for content, and sets the ranges that its view angles and
 * bullet counts must keep. It also names the two references that an enemy may go without.
 */
#include "flow/config/EnemyData.h"

#include "economy/rewards/BoxInfo.h"
#include "flow/config/WeaponsContainer.h"
#include "platform/content/Describe.h"

namespace quietus {

// Defined here because the header only forward-declares Within, whose full type is needed to build
// the value.
const Within EnemyData::kViewAngles{0, 360};

void EnemyData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Weapon, IsDoubleWeapon, PatrolSpeed, ChaseSpeed, WaitingOnLookPoint, IsPushable, IsLiquidatable,
             IsAutomaticLiquidatable, OnAnglesRotationSpeed, IdleRotationSpeed);
    fields("FOVAngle", FOVAngle, kViewAngles);
    fields("MinFOVAngle", MinFOVAngle, kViewAngles);
    DESCRIBE(fields, ViewRange, ChangeViewRangeSpeed, DefaultDamage, ExplosionDamage, TimeBetweenShooting,
             DistanceToShoot, DistanceToExplode, DistanceToKeep, ShootingType, ProjectileType,
             ProjectilesSequenceTimer);
    // Bullets fired at once, each a node with a collider.
    constexpr Within kBullets{1, 100};
    // The lower bound of 1 keeps a sequence or burst from having no bullets at all.
    fields("ProjectilesSequenceAmount", ProjectilesSequenceAmount, kBullets);
    fields("BurstProjectilesAmount", BurstProjectilesAmount, kBullets);
    DESCRIBE(fields, BurstAngle, RotationCurve, ReverseShooting);
    fields("Health", Health, kAnyAmount);
    DESCRIBE(fields, IgnoreDamageMap, IsActivateHelperSlowmo, ChanceToDrop, DropData, DefendRadius, DefendPushSpeed,
             DefendPushTime, IsAttackOnDefend, DefendAttackDamage);
    // Code that reads Weapon or DropData must therefore be ready for an empty reference.
    fields.MayBeEmpty(Weapon);
    fields.MayBeEmpty(DropData);
}

} // namespace quietus
