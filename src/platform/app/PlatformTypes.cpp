/*
 * Hands the registry the platform's classes, some listed here and the rest through the register
 * functions of rendering, animation, navigation, physics and the interface.
 */
#include "platform/app/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/console/ConsoleWindow.h"
#include "platform/console/OptionsSheet.h"
#include "platform/content/Palette.h"
#include "platform/content/TypeRegistry.h"
#include "platform/levels/LevelKit.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/object/LayerNames.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Interface.h"

namespace quietus {

// The audio, console and level classes, with LayerNames and Palette, are listed by hand, so a new
// one beside them has to be added here.
void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
    types.Add<ConsoleWindow, OptionsSheet>();
    types.Add<LayerNames, Palette>();
    RegisterRenderTypes(types);
    types.Add<LevelKind, LevelKit>();
    RegisterAnimationTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    Interface::RegisterTypes(types);
}

} // namespace quietus
