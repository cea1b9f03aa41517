/*
 * Holds the steps that Bomb and Mine build on. Connect must come first, because BlowUp needs the
 * configs and prefabs. The derived class sets _explosionRadius, and BlowUp uses the value it has
 * at that moment.
 */
#include "level/hazards/bombs/Explosive.h"

#include "characters/base/CharacterDamageInfo.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "level/explosions/ExplosionUtils.h"
#include "platform/content/Describe.h"

namespace quietus {
namespace {

constexpr float kRangeHeight = 0.02f;

} // namespace

void Explosive::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _explosionRange);
}

void Explosive::Connect(const Configs& configs, const PrefabsContainer& prefabs, EnemiesController& enemiesController) {
    _configs = configs;
    _prefabs = prefabs;
    _enemiesController = enemiesController;
}

void Explosive::LayRangeOnFloor() const {
    // The height is absolute, not measured from the node, so the disc stays low when the node is
    // lifted. Clearing the rotation keeps it flat when the node tilts.
    _explosionRange->SetPosition(WithY(Position(), kRangeHeight));
    _explosionRange->SetRotation(kNoRotation);
}

void Explosive::BlowUp(std::string reason, float effectHeight) const {
    _prefabs->DefaultExplosionParticle.Instantiate(Position() + kUp * effectHeight);
    // Bombs and mines alike take their damage from MineDamage.
    DIContainer::AsSingle<ExplosionUtils>()->Explode(Position(), _explosionRadius, _configs->BombsSettings.MineDamage,
                                                     {std::move(reason), Position(), /*IsDirectionalKill=*/true},
                                                     /*isCreateParticle=*/true, ExplosionType::Default,
                                                     ExplosionDamageType::DefaultDamageToEveryone);
    GetNode().Destroy();
}

} // namespace quietus
