#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Template.h"

#include <string_view>

namespace quietus {

class AutomaticBomb;
class DropableTimer;
class GrassChunk;
class NoiseBar;
class NoiseField;
class PlayerContainer;
class TutorialPath;

// The catalogue of templates that code instantiates.
class PrefabsContainer final : public Asset {
public:
    Template<quietus::PlayerContainer> PlayerContainer;
    Template<TutorialPath> TutorialPathPrefab;
    Template<> KeyOverHead;
    Template<> EnemyBalloonsLiquidation;
    Template<> EnemyShootingTrail;
    Template<> MoneyPrefab;
    Template<GrassChunk> AbilityGrass;
    Template<> RedCrossPrefab; // marks where a boss's throw will land
    Template<AutomaticBomb> FlyingBomb;
    Template<> ExplosionRange;
    Template<NoiseBar> NoiseBarPrefab;
    Template<> NoiseDebugLine;
    Template<quietus::NoiseField> NoiseField;
    Template<> TutorialFingerPrefab;
    Template<quietus::DropableTimer> DropableTimer;
    Template<> ThrowableWorldPointerCrest;
    Template<> ThrowableWorldPointerRadius;
    Template<> ThrowableParabola;
    Template<> SmokeComplex;
    Template<> GasComplex;

    // Particle effects.
    Template<> MelleeBloodExplosionFX;
    Template<> BonusBloodExplosionFX;
    Template<> BloodPoolFX;
    Template<> BloodExplSmallFX;
    Template<> DefaultShootMuzzle;
    Template<> FirstPlayerAppearanceDust;
    Template<> DisappearanceDustFX;
    Template<> PushGloudDustTrailFX;
    Template<> DefaultExplosionParticle;
    Template<> DecalOnGroundFX;
    Template<> DecalOnGroundToxicFX;
    Template<> OnWallMuzzleFX;
    Template<> ToxicExplosionParticle;
    Template<> HealFX;
    Template<> ArmorFX;
    Template<> ReviveFX;
    Template<> ToxicAcidFireFX;
    Template<> GlassCrushFX;

    void Describe(FieldVisitor& fields) override;
    // Refuses this file by the field that names the template, when it has no child for the code to move: `child` says
    // what that child is for.
    void RequireChild(std::string_view field, const Template<>& prefab, std::string_view child) const;
};

} // namespace quietus
