#pragma once

#include "flow/root/OwnedServices.h"
#include "flow/scenes/CoroutineRunner.h"
#include "platform/content/Template.h"

#include <vector>

namespace quietus {

class AbilitiesContainer;
class AbilititesShopConfigs;
class AssetInjector;
class AudioManager;
class BoxSlotView;
class Configs;
class Curtain;
class InAppsInterlayer;
class IUpdateableService;
class PrefabsContainer;
class ThrowablesInterlayer;
class VibrationManager;

// The composition root. Every scene that needs the game's services has one; the first builds them, owns them and ticks
// them until the game quits, and each later copy destroys itself.
class ProjectContext final : public RunsCoroutines<Component> {
public:
    static constexpr int kOrder = -10'000;

    // The registered root; throws when there is none yet.
    static ProjectContext& Current();

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kOrder; }

    const Configs& GetConfigs() const;
    const PrefabsContainer& GetPrefabs() const;
    const AbilititesShopConfigs& GetAbilititesShopConfigs() const;

    void DEBUG_ToggleInternetConnection() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void BuildServices();
    void BuildFacades();

    Ref<AssetInjector> _assetInjector;
    Ref<BoxSlotView> _boxesView;
    Template<Curtain> _curtain;
    Template<InAppsInterlayer> _inAppsInterlayerPrefab;
    Ref<Configs> _configs;
    Ref<PrefabsContainer> _prefabsContainer;
    Ref<AbilititesShopConfigs> _abilititesShopConfigs;
    Ref<AbilitiesContainer> _abilitiesContainer;
    Ref<AudioManager> _audioManager;

    OwnedServices _services;
    Ref<VibrationManager> _vibrationManager;
    Ref<ThrowablesInterlayer> _throwablesInterlayer;
    std::vector<Ref<IUpdateableService>> _updateableServices;
};

} // namespace quietus
