#include "flow/levels/Level.h"

#include "platform/content/Describe.h"
#include "platform/navigation/NavMeshSurface.h"

namespace quietus {

void Level::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsCurrentlySetAsLevelDesign, WallsContainer, FloorsContainer, PlayerPoint, BackgroundObjects,
             BackgroundFogColor, TutorialID);
    fields.MayBeEmpty(WallsContainer);
    fields.MayBeEmpty(FloorsContainer);
}

void Level::Initialize(const Ref<ILevelsManager>& levelsManager) {
    _levelsManager = levelsManager;
    _navMeshSurface = GetComponent<NavMeshSurface>();
    if (_navMeshSurface) {
        _navMeshSurface->BuildNavMesh();
    }
}

} // namespace quietus
