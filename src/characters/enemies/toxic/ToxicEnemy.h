#pragma once

#include "characters/enemies/explosive/ExplosiveEnemy.h"

namespace quietus {

// An enemy who closes in and sprays the player with acid. The tanks on his back burst some time after his death.
class ToxicEnemy final : public ExplosiveEnemy {
public:
    ToxicEnemy() : ExplosiveEnemy(ExplosionType::Toxic) {}

    void Describe(FieldVisitor& fields) override;

    // What he is immune to does not even draw blood.
    bool TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                    const Vec3& attackerPosition) override;

private:
    void LocalInit() override;
    void EnterAttackState() override;
    void EnterDeathState() override;

    Ref<Node> _hipsToRotate;
};

} // namespace quietus
