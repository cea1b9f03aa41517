/*
 * Chooses the materials and fog of a level and puts them on it. The constructor decides from the
 * mission's environment and the configs, and SetupLevelMaterials applies the choice. The wall and
 * floor getters read from the pieces themselves, so they give the painted materials only after
 * that. The level is held by pointer and must outlive this object.
 */
#include "flow/gameplay/LevelLook.h"

#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/levels/Level.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "level/exits/TrainExit.h"
#include "platform/object/Log.h"
#include "platform/object/Scenes.h"
#include "platform/render/Renderer.h"

namespace quietus {
namespace {

constexpr float kFogHeight = -4.f;
constexpr float kNoFogHeight = -10'000.f;

// Takes direct children only and skips those without a renderer. An empty container gives an empty
// list.
std::vector<Ref<Renderer>> PiecesIn(const Ref<Node>& container) {
    std::vector<Ref<Renderer>> pieces;
    for (int i = 0; container && i < container->ChildCount(); ++i) {
        if (const auto renderer = container->Child(i).GetComponent<Renderer>()) {
            pieces.push_back(renderer);
        }
    }
    return pieces;
}

void PaintPieces(const Level& level, const Ref<Node>& container, const Ref<Material>& material, const char* what) {
    if (!container) {
        Log::Warning("WARNING: LEVEL WITH NAME {} DONT HAVE {} PARENT", level.GetNode().Name(), what);
    }
    // Without a container this loop has nothing to paint, so the level goes on after the warning.
    for (const Ref<Renderer>& piece : PiecesIn(container)) {
        piece->SetMaterial(material);
    }
}

void SinkInFog(const std::vector<Ref<Renderer>>& renderers, const PropertyBlock& fog) {
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetPropertyBlock(fog);
    }
}

Ref<Material> FirstMaterialIn(const Ref<Node>& container) {
    const std::vector<Ref<Renderer>> pieces = PiecesIn(container);
    return pieces.empty() ? nullptr : &pieces.front()->SharedMaterial();
}

} // namespace

LevelLook::LevelLook(const Level& level, const Configs& configs) : _level(&level) {
    const int mission = DIContainer::AsSingle<ILevelsData>()->MissionID();
    const EnvironmentData& environment = *DIContainer::AsSingle<ILevelsGroup>()->GetEnvireOfMission(mission);
    _materials = configs.LevelMaterials.GetDataOfType(environment.EnvironmentType);
    // Shared materials are skipped when the environment has none, and on bonus levels.
    _keepsOwnMaterials = !_materials || CurrentLevelDefinition().IsBonusLevel();
    // With IsSetupOnStart off, an ordinary level still gets the shared materials but keeps its own
    // fog colour.
    const bool keepsOwnFog = _keepsOwnMaterials || !configs.LevelMaterials.IsSetupOnStart;
    _fogColor = keepsOwnFog ? level.BackgroundFogColor : _materials->FogColor;
}

void LevelLook::SetupLevelMaterials() const {
    PropertyBlock fog;
    fog.SetColor("_FogColor", _fogColor);
    // A colour with alpha 0 means no fog: its height drops from -4 to -10000, far below the level.
    fog.SetFloat("_FogHeight", _fogColor.a == 0.f ? kNoFogHeight : kFogHeight);

    if (!_keepsOwnMaterials) {
        PaintPieces(*_level, _level->WallsContainer, _materials->WallsMaterial, "WALLS");
        PaintPieces(*_level, _level->FloorsContainer, _materials->FloorMaterial, "FLOORS");
        if (_level->BackgroundObjects) {
            // Unlike the walls, the background is searched at every depth, and gets the fog only
            // along with shared materials.
            SinkInFog(_level->BackgroundObjects->GetComponentsInChildren<Renderer>(), fog);
        }
    }
    SinkInFog(PiecesIn(_level->WallsContainer), fog);
    if (const Ref<TrainExit> train = Scenes::FindFirst<TrainExit>()) {
        train->SetupWalls(fog);
    }
}

Ref<Material> LevelLook::WallsMaterial() const {
    return FirstMaterialIn(_level->WallsContainer);
}

Ref<Material> LevelLook::FloorMaterial() const {
    return FirstMaterialIn(_level->FloorsContainer);
}

Ref<Material> LevelLook::ClosedDoorMaterial() const {
    // Tests the materials and not _keepsOwnMaterials, so a bonus level can still get the shared
    // door.
    return _materials ? _materials->ClosedDoorMaterial : nullptr;
}

} // namespace quietus
