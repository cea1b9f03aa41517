/*
 * Adds the panel and widget types to the registry it is given, components and the animation
 * settings asset alike. The types are template arguments, so a new one needs both its header
 * included above and its name in a list below.
 */
#include "ui/screens/widgets/WidgetTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/widgets/BackKey.h"
#include "ui/screens/widgets/ButtonSoundPlayer.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/IdleMotion.h"
#include "ui/screens/widgets/RawImageBackgroundMover.h"
#include "ui/screens/widgets/RewardsWaiter.h"
#include "ui/screens/widgets/SparkleBurst.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<Panel, PanelManager>();
    types.Add<BackKey, ButtonSoundPlayer, ButtonWrapper, ButtonWrapperSettings, IdleMotion, RawImageBackgroundMover,
              RewardsWaiter, SparkleBurst, UIDefaultAnimationConfigs, UITopBottomAnimator>();
}

} // namespace quietus
