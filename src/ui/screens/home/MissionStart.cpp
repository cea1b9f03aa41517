/*
 * Gives the home screens one shared way into a mission, with the rewards settled before the scene
 * changes.
 */
#include "ui/screens/home/MissionStart.h"

#include "core/container/DIContainer.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "level/rewards/IPlayerKillRewardsLevelContext.h"

namespace quietus {

void StartMission() {
    IPlayerKillRewardsLevelContext& killRewards = *DIContainer::AsSingle<IPlayerKillRewardsLevelContext>();
    // Comes first, as resetting afterwards would wipe out the starting reward.
    killRewards.Reset();
    killRewards.AddStartMissionReward();
    DIContainer::AsSingle<ICurtain>()->Cover({Owner::Forever(), GameScenes::LoadMainSceneAsync});
}

} // namespace quietus
