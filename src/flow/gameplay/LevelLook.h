#pragma once

#include "platform/math/Color.h"
#include "platform/object/Ref.h"

namespace quietus {

class Configs;
class Level;
class Material;
struct LevelMaterialsMap;

// The materials and fog of the level being played: its environment's, unless it is a bonus level, which keeps its own.
class LevelLook {
public:
    LevelLook(const Level& level, const Configs& configs);

    void SetupLevelMaterials() const;

    const Color& FogColor() const { return _fogColor; }
    // Null where the level or its environment has none.
    Ref<Material> WallsMaterial() const;
    Ref<Material> FloorMaterial() const;
    Ref<Material> ClosedDoorMaterial() const;

private:
    const Level* _level;
    const LevelMaterialsMap* _materials = nullptr;
    bool _keepsOwnMaterials = false;
    Color _fogColor;
};

} // namespace quietus
