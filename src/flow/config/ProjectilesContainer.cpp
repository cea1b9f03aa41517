#include "flow/config/ProjectilesContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"

namespace quietus {

Template<BaseProjectile> ProjectilesContainer::GetProjectileByType(ProjectileTypes type) const {
    const ProjectileData* entry = FirstOfType(_projectileDatas, &ProjectileData::Type, type);
    return entry ? entry->Prefab : Template<BaseProjectile>();
}

void ProjectileData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Prefab);
}

void ProjectilesContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _projectileDatas);
}

} // namespace quietus
