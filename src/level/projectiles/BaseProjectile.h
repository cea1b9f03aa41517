#pragma once

#include "characters/base/CharacterDamageInfo.h"
#include "platform/content/Template.h"
#include "platform/object/Component.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class AbstractCharacter;

// An enemy's projectile, whatever its flight. It ends at the player, at a wall and, if told to, at another enemy; it
// flies on through bodies and through whatever says that it does not stop bullets.
class BaseProjectile : public Component, public ContactListener {
public:
    void Describe(FieldVisitor& fields) override;

    virtual void Init(const Vec3& startPos, const Vec3& direction, float damage, const CharacterDamageInfo& damageInfo,
                      bool isTriggerWithEnemies);

protected:
    Vec3 _movementDirection{0.f}; // of unit length, or zero

private:
    void OnTriggerEnter(Collider& other) override;

    // These answer whether the projectile ends there.
    bool Strike(AbstractCharacter& character) const;
    static bool IsStoppedBy(const Collider& obstacle);

    Template<> _deathProjectile; // the impact effect; optional

    Vec3 _startPos{0.f};
    float _damage = 0.f;
    CharacterDamageInfo _damageInfo;
    bool _isTriggerWithEnemies = false;
    bool _isSpent = false;
};

} // namespace quietus
