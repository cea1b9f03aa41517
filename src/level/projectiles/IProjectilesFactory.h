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
};

} // namespace quietus
