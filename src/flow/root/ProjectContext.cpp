/*
 * Builds the run's services once and ticks those that need frames. OnCreate goes on to
 * BuildServices only for a root that is alone; that starts the content batch, registers the root,
 * makes the facades and ends with the connection check and the audio. The services created here
 * belong to _services, while those with frame work are also kept in fields that OnFrame reads.
 * Later steps use what earlier ones made, so check what a step looks up before moving it.
 */
#include "flow/root/ProjectContext.h"

#include "core/audio/AudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/exchange/ExchangeConfigContainer.h"
#include "economy/exchange/ExchangeService.h"
#include "economy/offers/InAppsInterlayer.h"
#include "economy/offers/OffersResolver.h"
#include "economy/rewards/RewardPairsGenerator.h"
#include "economy/slots/BoxSlotView.h"
#include "economy/slots/BoxesInterlayer.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/AbilititesShopConfigs.h"
#include "flow/config/Configs.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/config/PlayerKillRewardsConfig.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/network/InternetCheckService.h"
#include "flow/root/AssetInjector.h"
#include "flow/scenes/Curtain.h"
#include "flow/scenes/Persistent.h"
#include "flow/services/TimescaleManager.h"
#include "flow/services/VibrationManager.h"
#include "level/rewards/PlayerKillRewardsLevelContext.h"
#include "platform/content/Describe.h"
#include "platform/object/Scenes.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "ui/screens/canvases/NotificationPanelsService.h"

namespace quietus {

ProjectContext& ProjectContext::Current() {
    return *DIContainer::AsSingle<ProjectContext>();
}

void ProjectContext::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _assetInjector, _boxesView, _curtain, _inAppsInterlayerPrefab, _configs, _prefabsContainer,
             _abilititesShopConfigs, _abilitiesContainer, _audioManager);
}

const Configs& ProjectContext::GetConfigs() const {
    return *_configs;
}

const PrefabsContainer& ProjectContext::GetPrefabs() const {
    return *_prefabsContainer;
}

const AbilititesShopConfigs& ProjectContext::GetAbilititesShopConfigs() const {
    return *_abilititesShopConfigs;
}

void ProjectContext::DEBUG_ToggleInternetConnection() const {
    DIContainer::AsSingle<InternetCheckService>()->DEBUG_ManuallyToggleInternetConnection();
}

void ProjectContext::OnCreate() {
    // The search counts this component as well, so more than 1 means that another root is there.
    // The copy leaves before it is kept across loads or builds anything; otherwise the services
    // would be made and registered twice.
    if (Scenes::FindAll<ProjectContext>().size() > 1) {
        GetNode().DestroyNow();
        return;
    }
    Scenes::KeepAcrossLoads(GetNode());
    BuildServices();
}

void ProjectContext::OnFrame() {
    if (_vibrationManager) {
        _vibrationManager->Update();
    }
    if (_throwablesInterlayer && _configs->ThrowableConfigs.IsUseThrowables) {
        _throwablesInterlayer->Update();
    }
    for (const Ref<IUpdateableService>& service : _updateableServices) {
        service->Update(Time::UnscaledDeltaTime());
    }
}

// The order matters: a service may look up those made before it.
void ProjectContext::BuildServices() {
    // Runs before the root is registered, so Current() still throws for a service that calls it
    // while this batch is injected or awakes.
    _assetInjector->AddAllDependencies(_services);
    DIContainer::RegisterAsSingle<ProjectContext>(this);
    _boxesView->Inject();

    _vibrationManager = _services.CreateAndInject<VibrationManager>();
    _vibrationManager->Init(Senser::Find(SenserType::Vibration));
    FindOrCreatePersistent(_inAppsInterlayerPrefab).Inject();
    // A hidden curtain's node is inactive, so a search without inactive nodes would miss it and a
    // second curtain would be made.
    if (!Scenes::FindFirst<Curtain>(Search::IncludeInactive)) {
        Curtain::CreatePersistent(_curtain);
    }
    _services.CreateAndInject<TimescaleManager>();

    BuildFacades();

    DIContainer::RegisterAsSingle<NotificationPanelsService>(_services.Create<NotificationPanelsService>());
    auto& internetCheck = _services.Create<InternetCheckService>(*this);
    DIContainer::RegisterAsSingle<InternetCheckService>(internetCheck);
    // From here on OnFrame ticks the service, with a frame time that does not slow down with the
    // game's.
    _updateableServices.emplace_back(internetCheck);
    _audioManager->Inject();
}

void ProjectContext::BuildFacades() {
    const FreePacksConfig& packs = *_configs->FreePacksConfig;
    StoreExtension::RequireProduct(StoreExtension::SkinStore(), packs, "MegaPackHeroName", packs.MegaPackHeroName);
    _services.CreateAndInject<OffersResolver>().Init();
    // Passed by reference to the two services at the end of this method. It is made before them,
    // and the owner destroys the newest first, so it is still alive while they are destroyed.
    auto& currencies = _services.CreateAndInject<CurrencyInterlayer>();
    _services.CreateAndInject<SkinStatsInterlayer>().Init(_configs);
    _throwablesInterlayer = _services.CreateAndInject<ThrowablesInterlayer>();
    _throwablesInterlayer->Init(*_configs, *_prefabsContainer);
    _services.CreateAndInject<BoxesInterlayer>().Init(Scenes::FindFirst<IBoxesPanel>(Search::IncludeInactive));
    _services.CreateAndInject<RewardPairsGenerator>().Init(_configs, _abilititesShopConfigs);
    _services.CreateAndInject<AbilitiesSystem>().Init(*_abilitiesContainer, *_configs);

    // Registered under the interface, since a lookup names that type and not the concrete class.
    DIContainer::RegisterAsSingle<IPlayerKillRewardsLevelContext>(
        _services.Create<PlayerKillRewardsLevelContext>(currencies, *_configs->PlayerKillRewardsConfig));
    DIContainer::RegisterAsSingle<IExchangeService>(
        _services.Create<ExchangeService>(_configs->ExchangeConfigContainer, currencies));
}

} // namespace quietus
