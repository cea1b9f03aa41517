/*
 * Holds the tuning records for a level's hazards, darkness, layers and materials, which Configs
 * keeps by value as its members. The defaults stand until each record's Describe lets content
 * replace them. Most records are plain data; the light and material ones also offer a look-up over
 * their own lists.
 */
#pragma once

#include "flow/progress/EnvironmentType.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/object/Layer.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

// The records of `Configs` that tune a level's hazards, light and look. Times are seconds, distances world units.

class EnemyData;
class FieldVisitor;
// Material and EnemyData appear here only inside Ref, so their headers are left to the source
// file.
class Material;

struct BombsSettings {
    float BombTimer = 5.f;
    float BombActivationTimer = 3.f;
    float FlyingBombActivationTimer = 2.f;
    float MineDamage = 30.f;
    float BombActivationRadius = 1.5f;
    float BombExplosionRadius = 3.f;
    float FlyingBombExplosionRadius = 1.5f;
    float MineExplosionRadius = 2.f;

    void Describe(FieldVisitor& fields);
};

struct LightSwitchSettings {
    Color UIVignetteColor = Color::Clear();
    Color UIBGColor = Color::Clear();
    Color LightColor = Color::Clear(); // in full darkness
    float LightOffIntensity = 0.7f;
    float VisualSwitchSpeed = 1.f;
    Curve LightIntensityReturnCurve;
    std::vector<Ref<EnemyData>> EnemiesCanSeeThroughDarkness;

    // True when the kind is listed in EnemiesCanSeeThroughDarkness.
    bool SeesInTheDark(const Ref<const EnemyData>& kind) const;
    void Describe(FieldVisitor& fields);
};

struct LayersSettings {
    LayerMask PlayerLayerMask;
    LayerMask WallsLayer;
    LayerMask GlassLayer;
    LayerMask GroundLayer;

    void Describe(FieldVisitor& fields);
};

struct TrapSettings {
    float GasTrapDamage = 30.f;
    float GasTrapDamageTimer = 5.f;

    void Describe(FieldVisitor& fields);
};

struct LevelMaterialsMap {
    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart. An entry left at its defaults counts as Party.
    quietus::EnvironmentType EnvironmentType = quietus::EnvironmentType::Party;
    Ref<Material> WallsMaterial;
    Ref<Material> FloorMaterial;
    Ref<Material> ClosedDoorMaterial;
    Color FogColor = Color::Clear();

    void Describe(FieldVisitor& fields);
};

class LevelMaterials {
public:
    bool IsSetupOnStart = true;

    // The first entry for that environment, or null.
    const LevelMaterialsMap* GetDataOfType(EnvironmentType type) const;

    void Describe(FieldVisitor& fields);

private:
    // Private, so outside code reads the entries through GetDataOfType.
    std::vector<LevelMaterialsMap> _levelMaterialsMaps;
};

} // namespace quietus
