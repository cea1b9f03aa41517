#pragma once

#include "core/container/IDependency.h"
#include "level/explosions/ExplosionTypes.h"
#include "platform/content/Template.h"

#include <vector>

namespace quietus {

class AbstractCharacter;
class Configs;
class PrefabsContainer;
struct CharacterDamageInfo;

// Turns an explosion at a point into all that follows from it. The radius is horizontal, and walls give no cover.
class ExplosionUtils final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Configs& configs, const PrefabsContainer& prefabs);

    // The blast and its scorch mark (if asked for), broken glass, the bang, the noise that enemies hear, and the
    // damage.
    void Explode(const Vec3& center, float radius, float defaultDamage, const CharacterDamageInfo& damageInfo,
                 bool isCreateParticle, ExplosionType explosionType, ExplosionDamageType explosionDamageType) const;
    // The damage alone.
    void DealDamageAllAroundWithIgnorance(const Vec3& center, float radius, float defaultDamage,
                                          const CharacterDamageInfo& damageInfo,
                                          const std::vector<Ref<AbstractCharacter>>& charactersToIgnore) const;

private:
    void ShowBlast(const Vec3& center, ExplosionType type) const;
    void CreateDecal(const Vec3& positionOnGround, const Template<>& decal) const;
    void TryDestroyGlass(const Vec3& center, float distance) const;

    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;
};

} // namespace quietus
