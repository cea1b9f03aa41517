/*
 * Keeps the projectile templates in a list read from content and finds one by its kind.
 */
#include "flow/config/ProjectilesContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"

namespace quietus {

const Template<BaseProjectile>& ProjectilesContainer::GetProjectileByType(ProjectileTypes type) const {
    // The result is a reference and not a copy, so it must not outlive this asset.
    return NeededOfType(_projectileDatas, &ProjectileData::Type, type, {*this, "projectileDatas", "Type"}).Prefab;
}

void ProjectileData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Prefab);
}

void ProjectilesContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _projectileDatas);
}

} // namespace quietus
