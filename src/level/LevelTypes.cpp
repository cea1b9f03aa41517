/*
 * Registers the types that make up a level. Exits and general objects go through their own
 * functions, and the rest are added directly: hiding places and liquidation, then trigger
 * catchers, then paths and the bullet. All of them end up in the one registry passed in, so a
 * caller needs only this entry point.
 */
#include "level/LevelTypes.h"

#include "level/ObjectTypes.h"
#include "level/exits/ExitTypes.h"
#include "level/hiding/GrassBox.h"
#include "level/hiding/GrassChunk.h"
#include "level/hiding/PaperHeap.h"
#include "level/liquidation/BallonsController.h"
#include "level/liquidation/LiquidationRoom.h"
#include "level/projectiles/StraightBulletProjectile.h"
#include "level/props/CustomPath.h"
#include "level/props/TutorialPath.h"
#include "level/triggers/BulletsTriggerCatcher.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterLevelTypes(TypeRegistry& types) {
    RegisterExitTypes(types);
    RegisterObjectTypes(types);
    types.Add<GrassBox, GrassChunk, PaperHeap, ReduceSizeObject, BallonsController, LiquidationRoom>();
    types.Add<AllCharactersTriggerCatcher, BulletsTriggerCatcher, ButtonTriggerCatcher, DoorTriggerCatcher,
              DoorsTriggerCatcher, EnemyTriggerCatcher, GrassChunkTriggerCatcher>();
    types.Add<CustomPath, StraightBulletProjectile, TutorialPath>();
}

} // namespace quietus
