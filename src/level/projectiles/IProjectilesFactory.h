#pragma once

#include "flow/config/ProjectileTypes.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"

namespace quietus {

class BaseProjectile;
struct CharacterDamageInfo;

// What enemies and bosses fire their projectiles through.
class IProjectilesFactory {
public:
    virtual ~IProjectilesFactory() = default;

    // The direction may have any length. With `isTriggerWithEnemies` the projectile hurts other enemies too.
    virtual Ref<BaseProjectile> Spawn(ProjectileTypes type, const Vec3& startPos, const Vec3& direction, float damage,
                                      const CharacterDamageInfo& damageInfo, bool isTriggerWithEnemies) = 0;
    // Refuses, by the file that it makes projectiles from, a kind that it cannot make. Asked for each kind that a
    // level's characters fire as it is set up, so that none is found missing at a first shot.
    virtual void Prepare(ProjectileTypes type) const = 0;
};

} // namespace quietus
