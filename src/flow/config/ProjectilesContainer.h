#pragma once

#include "flow/config/ProjectileTypes.h"
#include "platform/content/Asset.h"
#include "platform/content/Template.h"

#include <vector>

namespace quietus {

class BaseProjectile;

struct ProjectileData {
    ProjectileTypes Type = ProjectileTypes::Straight;
    Template<BaseProjectile> Prefab;

    void Describe(FieldVisitor& fields);
};

// The template of each kind of enemy projectile.
class ProjectilesContainer final : public Asset {
public:
    // Refuses this file for a kind that it has no template of.
    const Template<BaseProjectile>& GetProjectileByType(ProjectileTypes type) const;

    void Describe(FieldVisitor& fields) override;

private:
    std::vector<ProjectileData> _projectileDatas;
};

} // namespace quietus
