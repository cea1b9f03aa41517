#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

namespace quietus {

class ILevelsManager;
class NavMeshSurface;

class ILevel {
public:
    virtual ~ILevel() = default;
};

// The root of every level. It names the containers and points that the gameplay set-up reads.
class Level : public Component, public ILevel {
public:
    bool IsCurrentlySetAsLevelDesign = true; // a note for the level's author
    Ref<Node> WallsContainer;                // each child has a renderer
    Ref<Node> FloorsContainer;
    Ref<Node> PlayerPoint;
    Ref<Node> BackgroundObjects;
    Color BackgroundFogColor; // for bonus levels, and when the environment's materials are not applied
    int TutorialID = -1;

    void Describe(FieldVisitor& fields) override;

    // Builds the navigation mesh at once, if the level has a surface for one.
    virtual void Initialize(const Ref<ILevelsManager>& levelsManager);

    const Ref<ILevelsManager>& GetLevelsManager() const { return _levelsManager; }

private:
    Ref<ILevelsManager> _levelsManager;
    Ref<NavMeshSurface> _navMeshSurface;
};

} // namespace quietus
