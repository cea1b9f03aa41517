#pragma once

#include "platform/object/Ref.h"

namespace quietus {

class CameraController;
class Configs;
class EnemiesController;
class IProjectilesFactory;
class Level;
class LevelLook;
class PrefabsContainer;

// Hands the things placed in a level what they need to work. Only active ones are reached, in hierarchy order.
struct LevelWiring {
    const Level& level;
    const Configs& configs;
    const PrefabsContainer& prefabs;
    EnemiesController& enemies;
    Ref<CameraController> camera;

    void InitCharacters(IProjectilesFactory& projectiles) const;
    void InitNoiseListeners() const;
    void InitInsideLevelObjects(const LevelLook& look) const;

private:
    template <class T, class Action>
    void ForEach(Action action) const;
};

} // namespace quietus
