/*
 * Registers the configuration asset classes with the type registry, so that content can know them
 * by type. It includes the header of each family of assets because the registry's template takes
 * the classes themselves.
 */
#include "flow/config/ConfigTypes.h"

#include "flow/config/AbilitiesContainer.h"
#include "flow/config/AbilititesShopConfigs.h"
#include "flow/config/ByLevelsProgression.h"
#include "flow/config/CameraShakingPresetsContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/config/LootboxDataContainer.h"
#include "flow/config/PlayerKillRewardsConfig.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/config/PresentationSettings.h"
#include "flow/config/ProjectilesContainer.h"
#include "flow/config/SkinData.h"
#include "flow/config/WeaponsContainer.h"
#include "platform/content/TypeRegistry.h"
#include "player/throwables/ThrowableData.h"

namespace quietus {

void RegisterConfigTypes(TypeRegistry& types) {
    types.Add<Configs, PlayerKillRewardsConfig, FreePacksConfig, PrefabsContainer, ByLevelsProgression>();
    types.Add<EnemyData, WeaponsContainer, ProjectilesContainer, SkinData, LootboxDataContainer>();
    types.Add<AbilityConfig, AbilitiesContainer, AbilititesShopConfigs, CameraShakingPresetsContainer>();
    // The concrete throwables are named one by one, since ThrowableConfigs refers to them through
    // AbstractThrowableData, which is not registered here. A new kind of throwable asset needs its
    // own place in such a list.
    types.Add<BombThrowable, ContiniousDamageThrowable, HideThrowable, NoiseThrowable>();
    types.Add<GrassBoxData, PhysicalObjectSettings, ContractsPanelSettings>();
}

} // namespace quietus
