/*
 * Looks up the template for a kind of projectile in the catalogue, makes a copy at the start point
 * and initialises it before the caller sees it.
 */
#include "level/projectiles/ProjectilesFactory.h"

#include "flow/config/ProjectilesContainer.h"
#include "level/projectiles/BaseProjectile.h"

namespace quietus {

ProjectilesFactory::ProjectilesFactory(const ProjectilesContainer& container) : _container(container) {}

Ref<BaseProjectile> ProjectilesFactory::Spawn(ProjectileTypes type, const Vec3& startPos, const Vec3& direction,
                                              float damage, const CharacterDamageInfo& damageInfo,
                                              bool isTriggerWithEnemies) {
    Ref<BaseProjectile> projectile = _container->GetProjectileByType(type).Instantiate(startPos);
    // Needed before the first physics step, because until then the projectile has a zero
    // direction.
    projectile->Init(startPos, direction, damage, damageInfo, isTriggerWithEnemies);
    return projectile;
}

void ProjectilesFactory::Prepare(ProjectileTypes type) const {
    // The lookup is the whole check, so its result is dropped.
    static_cast<void>(_container->GetProjectileByType(type));
}

} // namespace quietus
