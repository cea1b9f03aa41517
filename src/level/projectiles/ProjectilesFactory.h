/*
 * Declares the factory that serves IProjectilesFactory from a single catalogue, which is given at
 * construction.
 */
#pragma once

#include "level/projectiles/IProjectilesFactory.h"

namespace quietus {

class ProjectilesContainer;

// Makes projectiles from the templates of a catalogue.
class ProjectilesFactory final : public Object, public IProjectilesFactory {
public:
    explicit ProjectilesFactory(const ProjectilesContainer& container);

    Ref<BaseProjectile> Spawn(ProjectileTypes type, const Vec3& startPos, const Vec3& direction, float damage,
                              const CharacterDamageInfo& damageInfo, bool isTriggerWithEnemies) override;
    void Prepare(ProjectileTypes type) const override;

private:
    // Set once and only read. Spawn and Prepare make the same lookup in it, so preparing a kind
    // tests just what a shot will need.
    Ref<const ProjectilesContainer> _container;
};

} // namespace quietus
