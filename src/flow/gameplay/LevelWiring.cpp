#include "flow/gameplay/LevelWiring.h"

#include "characters/enemies/base/HostileCharacter.h"
#include "characters/noise/INoiseListener.h"
#include "characters/registry/EnemyCamera.h"
#include "flow/config/Configs.h"
#include "flow/gameplay/LevelLook.h"
#include "flow/levels/Level.h"
#include "flow/progress/GameStates.h"
#include "level/doors/KeyDoorComplex.h"
#include "level/drops/DropableBox.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/hazards/bombs/Mine.h"
#include "level/hazards/lasers/LaserComplex.h"
#include "level/hazards/traps/BaseTrap.h"
#include "level/liquidation/LiquidationRoom.h"

namespace quietus {

template <class T, class Action>
void LevelWiring::ForEach(Action action) const {
    for (const Ref<T>& found : level.GetComponentsInChildren<T>()) {
        action(*found);
    }
}

void LevelWiring::InitCharacters(IProjectilesFactory& projectiles) const {
    ForEach<HostileCharacter>([&](auto& enemy) { enemy.Init(enemies, prefabs, configs, projectiles, *camera); });
}

void LevelWiring::InitNoiseListeners() const {
    ForEach<INoiseListener>([&](auto& listener) { listener.CreateNoiseListener(prefabs, configs.NoiseSettings); });
}

void LevelWiring::InitInsideLevelObjects(const LevelLook& look) const {
    GameStates& run = GameStates::Get();
    run.HasLevelBoxOnScene = false;
    run.IsLevelBoxOpened = false;

    ForEach<LiquidationObject>([&](auto& place) { place.Init(enemies); });
    ForEach<Mine>([&](auto& mine) { mine.Init(configs, prefabs, enemies); });
    ForEach<Bomb>([&](auto& bomb) { bomb.Init(configs, prefabs, *camera, enemies); });
    ForEach<LiquidationRoom>([&](auto& room) { room.Init(look.WallsMaterial(), look.FloorMaterial()); });
    ForEach<KeyDoorComplex>([&](auto& door) { door.Init(look.ClosedDoorMaterial()); });
    ForEach<EnemyCamera>([&](auto& watcher) { watcher.Init(configs, enemies, *camera); });
    ForEach<LaserComplex>([&](auto& laser) { laser.Init(*camera); });
    ForEach<BaseTrap>([&](auto& trap) { trap.Init(configs); });
    ForEach<DropableBox>([&](auto& box) {
        box.Init(configs, enemies, *camera, prefabs);
        run.HasLevelBoxOnScene = true;
    });
}

} // namespace quietus
