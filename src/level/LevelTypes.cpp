#include "level/LevelTypes.h"

#include "level/ObjectTypes.h"
#include "level/exits/ExitTypes.h"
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
    types.Add<AllCharactersTriggerCatcher, BulletsTriggerCatcher, ButtonTriggerCatcher, DoorTriggerCatcher,
              DoorsTriggerCatcher, EnemyTriggerCatcher, GrassChunkTriggerCatcher>();
    types.Add<CustomPath, StraightBulletProjectile, TutorialPath>();
}

} // namespace quietus
