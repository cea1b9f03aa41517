/*
 * Enters the core types in the registry it is given: four components in one call, and `SenserInfo`
 * in another.
 */
#include "core/CoreTypes.h"

#include "core/audio/AudioManager.h"
#include "core/cameras/VirtualCamerasManager.h"
#include "core/debug/FPSDisplay.h"
#include "core/input/InputSystem.h"
#include "core/settings/Senser.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<AudioManager, FPSDisplay, InputSystem, VirtualCamerasManager>();
    types.Add<SenserInfo>();
}

} // namespace quietus
