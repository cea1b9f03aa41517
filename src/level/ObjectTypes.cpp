#include "level/ObjectTypes.h"

#include "level/drops/CollidedObjectSound.h"
#include "level/drops/Dropable.h"
#include "level/hazards/bombs/AutomaticBomb.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/hazards/bombs/Mine.h"
#include "level/lights/LightOffOverlay.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterObjectTypes(TypeRegistry& types) {
    types.Add<AutomaticBomb, Bomb, Mine>();
    types.Add<CollidedObjectSound, Dropable>();
    types.Add<LightOffOverlay>();
}

} // namespace quietus
