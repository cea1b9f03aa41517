/*
 * Carries what projectiles share: their start, their damage and what happens on contact. Init sets
 * the heading, which subclasses use to move. Each contact is sorted into character or obstacle,
 * and Strike or IsStoppedBy answers whether the flight ends there.
 */
#include "level/projectiles/BaseProjectile.h"

#include "characters/base/AbstractCharacter.h"
#include "level/triggers/BulletsTriggerCatcher.h"
#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"

namespace quietus {

namespace {

constexpr float kFriendlyFireDamage = 30.f;
constexpr float kImpactSetBack = 1.f; // the effect starts this far behind the projectile

} // namespace

void BaseProjectile::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _deathProjectile);
    fields.MayBeEmpty(_deathProjectile);
}

void BaseProjectile::Init(const Vec3& startPos, const Vec3& direction, float damage,
                          const CharacterDamageInfo& damageInfo, bool isTriggerWithEnemies) {
    _startPos = startPos;
    // Made unit length, so that the length of the caller's vector does not alter the speed of
    // flight.
    _movementDirection = Normalized(direction);
    _damage = damage;
    _damageInfo = damageInfo;
    _isTriggerWithEnemies = isTriggerWithEnemies;
    GetNode().SetPosition(startPos);
    GetNode().SetForward(_movementDirection);
}

void BaseProjectile::OnTriggerEnter(Collider& other) {
    if (_isSpent) {
        return; // it lasts until the frame ends, which may be several physics steps away
    }
    const Ref<AbstractCharacter> character = other.GetComponent<AbstractCharacter>();
    _isSpent = character ? Strike(*character) : IsStoppedBy(other);
    if (_deathProjectile) {
        // Faces back the way the projectile came.
        _deathProjectile.Instantiate(Position() - Forward() * kImpactSetBack, LookRotation(-Forward()));
    }
    if (_isSpent) {
        GetNode().Destroy();
    }
}

bool BaseProjectile::Strike(AbstractCharacter& character) const {
    // The player is hit in any case. Another character is hit only while alive and only if the
    // projectile was told to hurt enemies; otherwise it flies on.
    if (!character.IsPlayer() && (character.IsKilled() || !_isTriggerWithEnemies)) {
        return false;
    }
    // The damage given to Init is meant for the player; other characters take a flat 30. The place
    // reported is where the shot was fired from, not where it landed.
    character.TakeDamage(character.IsPlayer() ? _damage : kFriendlyFireDamage, DamageTypes::Physical, _damageInfo,
                         _startPos);
    return true;
}

bool BaseProjectile::IsStoppedBy(const Collider& obstacle) {
    const Ref<BulletsTriggerCatcher> catcher = obstacle.GetComponent<BulletsTriggerCatcher>();
    // An obstacle without a catcher, such as a plain wall, stops the projectile; one with a
    // catcher decides for itself.
    return !catcher || catcher->IsDestroyBulletAfterCollision;
}

} // namespace quietus
