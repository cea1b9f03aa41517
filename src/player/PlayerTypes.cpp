/*
 * Adds the player's component types to the registry it is given: the player and the camera, what
 * floats overhead, the throwables, and the parts of a skin. It keeps no state of its own, and a
 * new type has to join one of these lists to be registered here.
 */
#include "player/PlayerTypes.h"

#include "platform/content/TypeRegistry.h"
#include "player/PlayerContainer.h"
#include "player/camera/CameraController.h"
#include "player/camera/CameraShaker.h"
#include "player/overhead/AboveMoneyCounter.h"
#include "player/overhead/PlayerKillRewardView.h"
#include "player/skin/CharacterAnimatorEventsCatcher.h"
#include "player/skin/Skin.h"
#include "player/skin/SkinDublicator.h"
#include "player/throwables/GasComplex.h"
#include "player/throwables/SmokeComplex.h"
#include "player/throwables/ThrowableTutorialPoint.h"

namespace quietus {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<PlayerContainer, CameraController, CameraShaker>();
    types.Add<AboveMoneyCounter, PlayerKillRewardView, PlayerKillRewardsViewSpawner>();
    types.Add<GasComplex, SmokeComplex, ThrowableTutorialPoint>();
    types.Add<Skin, SkinDublicator, CharacterAnimatorEventsCatcher>();
}

} // namespace quietus
