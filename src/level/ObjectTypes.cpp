/*
 * Adds the level's general objects to the registry, grouped by theme: bombs, drops, doors, lights,
 * lasers, traps, props and authoring aids. The groups only help the reader, since each list goes
 * to the same registry.
 */
#include "level/ObjectTypes.h"

#include "level/authoring/NegativeScaleFixer.h"
#include "level/authoring/PlayerDeathMapGenerator.h"
#include "level/authoring/Shadows.h"
#include "level/doors/ButtonPushable.h"
#include "level/doors/KeyDoor.h"
#include "level/doors/KeyDoorComplex.h"
#include "level/drops/CollidedObjectSound.h"
#include "level/drops/Dropable.h"
#include "level/drops/DropableBox.h"
#include "level/hazards/bombs/AutomaticBomb.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/hazards/bombs/Mine.h"
#include "level/hazards/lasers/DamageTrigger.h"
#include "level/hazards/lasers/LaserButtons.h"
#include "level/hazards/lasers/LaserComplex.h"
#include "level/hazards/lasers/LaserRaycaster.h"
#include "level/hazards/traps/GasTrapComplex.h"
#include "level/hazards/traps/GasTrapDamager.h"
#include "level/hazards/traps/TrapButton.h"
#include "level/lights/LightButton.h"
#include "level/lights/LightOffOverlay.h"
#include "level/lights/LightSwitcher.h"
#include "level/props/Glass.h"
#include "level/props/PhysicalObject.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterObjectTypes(TypeRegistry& types) {
    types.Add<AutomaticBomb, Bomb, Mine>();
    types.Add<CollidedObjectSound, Dropable, DropableBox>();
    // A door complex works through the other two, so the three belong together. Their shared base
    // FloorButton is not listed, as only the plate derived from it is placed here.
    types.Add<ButtonPushable, KeyDoor, KeyDoorComplex>();
    types.Add<LightButton, LightOffOverlay, LightSwitcher>();
    types.Add<DamageTrigger, LaserButton, LaserComplex, LaserPushButton, LaserRaycaster>();
    types.Add<GasTrapComplex, GasTrapDamageTrigger, GasTrapDamager, SingularDamageTrigger, TrapButton>();
    types.Add<Glass, PhysicalObject>();
    // PlayerDeathMapGenerator has no behaviour, but it is still a component that a level can
    // carry, so it is registered like the others.
    types.Add<NegativeScaleFixer, PlanarShadow, PlayerDeathMapGenerator, ShadowGenerator, ShadowSetUp>();
}

} // namespace quietus
