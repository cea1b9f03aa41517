#pragma once

#include "core/settings/Senser.h"
#include "flow/progress/LevelsData.h"
#include "flow/progress/MissionsContainer.h"
#include "flow/root/OwnedServices.h"
#include "platform/content/Asset.h"

#include <vector>

namespace quietus {

class BoxInfo;
class CurrencyReward;
class MoneyManager;
class RewardableSkinPiece;
class Store;
class UpgradableInfo;

// The list of services that are made from content. They start as one batch, in the order of the fields here.
class AssetInjector final : public Asset {
public:
    void Describe(FieldVisitor& fields) override;

    // The services that the batch itself makes, for upgrades and boxes, go to the owner.
    void AddAllDependencies(OwnedServices& owner);

private:
    std::vector<Ref<Asset>> m_Dependencies; // those that are an `IDependency` take part
    std::vector<Ref<Store>> m_Store;
    std::vector<Senser> m_Sensers;
    std::vector<Ref<MoneyManager>> m_MoneyManager;
    std::vector<LevelsData> m_LevelsData;
    std::vector<MissionsManager> m_MissionsContainer;
    std::vector<Ref<UpgradableInfo>> _upgradableInfos;
    std::vector<Ref<CurrencyReward>> _rewardableCurrency;
    std::vector<Ref<RewardableSkinPiece>> _rewardableSkinPiece;
    std::vector<Ref<BoxInfo>> _boxInfos;
};

} // namespace quietus
