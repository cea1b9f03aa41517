/*
 * Passes the templates of the catalogue to the field visitor and checks, for code that moves a
 * part of an instance, that the template has such a part.
 */
#include "flow/config/PrefabsContainer.h"

#include "platform/content/Describe.h"

#include <fmt/core.h>

namespace quietus {

void PrefabsContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, PlayerContainer, TutorialPathPrefab, KeyOverHead, EnemyBalloonsLiquidation, EnemyShootingTrail,
             MoneyPrefab, AbilityGrass, RedCrossPrefab, FlyingBomb, ExplosionRange, NoiseBarPrefab, NoiseDebugLine,
             NoiseField, TutorialFingerPrefab, DropableTimer, ThrowableWorldPointerCrest, ThrowableWorldPointerRadius,
             ThrowableParabola, SmokeComplex, GasComplex, MelleeBloodExplosionFX, BonusBloodExplosionFX, BloodPoolFX,
             BloodExplSmallFX, DefaultShootMuzzle, FirstPlayerAppearanceDust, DisappearanceDustFX, PushGloudDustTrailFX,
             DefaultExplosionParticle, DecalOnGroundFX, DecalOnGroundToxicFX, OnWallMuzzleFX, ToxicExplosionParticle,
             HealFX, ArmorFX, ReviveFX, ToxicAcidFireFX, GlassCrushFX);
    // Among these templates, this is the one marked as free to stay empty, so code that uses it
    // has to allow for that.
    fields.MayBeEmpty(ReviveFX);
}

// Looks at the prototype, so nothing has to be instantiated first. One child of any kind is enough
// to pass.
void PrefabsContainer::RequireChild(std::string_view field, const Template<>& prefab, std::string_view child) const {
    if (prefab.Prototype().ChildCount() == 0) {
        Refuse(field, fmt::format("\"{}\" has no child, {}", prefab.Name(), child));
    }
}

} // namespace quietus
