/*
 * Lists the level records' fields for content and answers two questions about them. One finds the
 * materials for an environment, the other tells whether an enemy kind sees in the dark. Both
 * search a vector from the front and stop at the first match.
 */
#include "flow/config/LevelSettings.h"

#include "flow/config/EnemyData.h"
#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"
#include "platform/render/material/Material.h"

namespace quietus {

// Null means that no entry names the environment, and the caller must handle it. A second entry
// for the same environment is never reached.
const LevelMaterialsMap* LevelMaterials::GetDataOfType(EnvironmentType type) const {
    return FirstOfType(_levelMaterialsMaps, &LevelMaterialsMap::EnvironmentType, type);
}

void BombsSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, BombTimer, BombActivationTimer, FlyingBombActivationTimer, MineDamage, BombActivationRadius,
             BombExplosionRadius, FlyingBombExplosionRadius, MineExplosionRadius);
}

void LightSwitchSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, UIVignetteColor, UIBGColor, LightColor, LightOffIntensity, VisualSwitchSpeed,
             LightIntensityReturnCurve, EnemiesCanSeeThroughDarkness);
}

bool LightSwitchSettings::SeesInTheDark(const Ref<const EnemyData>& kind) const {
    // With an empty list, no kind sees in the dark.
    return std::ranges::any_of(EnemiesCanSeeThroughDarkness,
                               [&](const Ref<EnemyData>& listed) { return listed == kind; });
}

void LayersSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, PlayerLayerMask, WallsLayer, GlassLayer, GroundLayer);
}

void TrapSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, GasTrapDamage, GasTrapDamageTimer);
}

void LevelMaterialsMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, EnvironmentType, WallsMaterial, FloorMaterial, ClosedDoorMaterial, FogColor);
}

void LevelMaterials::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsSetupOnStart, _levelMaterialsMaps);
}

} // namespace quietus
