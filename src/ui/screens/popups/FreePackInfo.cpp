/*
 * Builds the contents of the two free packs from the config, as rewards that each know their icon,
 * caption and way of being granted. A resource reward pays into a wallet; a hero reward upgrades a
 * product. Building a pack grants nothing until `Claim` is called on its rewards.
 */
#include "ui/screens/popups/FreePackInfo.h"

#include "core/container/DIContainer.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/config/SkinData.h"

namespace quietus {
namespace {

void AddResources(FreePackInfo& pack, const std::vector<FreePacksConfig::FreePackResource>& resources) {
    for (const FreePacksConfig::FreePackResource& resource : resources) {
        pack.Rewards.push_back(std::make_unique<FreePackResourceReward>(resource.Type, resource.Count));
    }
}

} // namespace

// The last initializer uses `_currencyInterlayer`, so that field must stay declared before
// `_moneyManager`: members are initialized in the order of declaration.
FreePackResourceReward::FreePackResourceReward(CurrencyType currencyType, int amount)
    : _currencyType(currencyType),
      _amount(amount),
      _currencyInterlayer(DIContainer::AsSingle<CurrencyInterlayer>()),
      _moneyManager(_currencyInterlayer->GetMoneyManagerByCurrencyType(currencyType)) {}

Ref<Sprite> FreePackResourceReward::Icon() const {
    return _moneyManager->Icon();
}

void FreePackResourceReward::Claim() {
    _currencyInterlayer->AddCurrency(_currencyType, _amount, /*withSave=*/true);
}

Ref<Sprite> FreePackHeroUpgradeReward::Icon() const {
    // The icon is that of the first upgrade, whatever level the hero has reached, so the list must
    // not be empty.
    return _product->GetUpgradeable()->GetUpgradeInfos().front().As<SkinData>()->SkinPanelIcon;
}

void FreePackHeroUpgradeReward::Claim() {
    _product->GetUpgradeable()->MakeUpgrade(_levels);
    _product->InvokeProduct();
}

FreePackInfo FreePackInfo::FreePack(const FreePacksConfig& config) {
    FreePackInfo pack;
    AddResources(pack, config.FreePackResources);
    return pack;
}

FreePackInfo FreePackInfo::MegaPack(const FreePacksConfig& config) {
    FreePackInfo pack;
    // Added ahead of the resources, so `FreePackPanel` both shows and claims the hero first.
    pack.Rewards.push_back(std::make_unique<FreePackHeroUpgradeReward>(
        StoreExtension::SkinStore()[config.MegaPackHeroName], config.MegaPackUpLevelHero));
    AddResources(pack, config.MegaPackResources);
    return pack;
}

} // namespace quietus
