#include "flow/root/AssetInjector.h"

#include "core/container/InjectorDependencies.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/BoxInfo.h"
#include "economy/rewards/Rewardable.h"
#include "economy/rewards/RewardableSkinPiece.h"
#include "economy/store/Store.h"
#include "economy/upgrades/UpgradableInfo.h"
#include "economy/upgrades/Upgradeable.h"
#include "economy/wallets/MoneyManager.h"
#include "platform/content/Describe.h"

namespace quietus {

void AssetInjector::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_Dependencies, m_Store, m_Sensers, m_MoneyManager, m_LevelsData, m_MissionsContainer,
             _upgradableInfos, _rewardableCurrency, _rewardableSkinPiece, _boxInfos);
}

void AssetInjector::AddAllDependencies(OwnedServices& owner) {
    InjectorDependencies batch(m_Dependencies);
    batch.AddDependencies(m_Store);
    batch.AddDependencies(m_Sensers);
    batch.AddDependencies(m_MoneyManager);
    batch.AddDependencies(m_LevelsData);
    batch.AddDependencies(m_MissionsContainer);
    for (const Ref<UpgradableInfo>& info : _upgradableInfos) {
        batch.AddDependency(owner.Create<Upgradeable>(info));
    }
    batch.AddDependencies(_rewardableCurrency);
    batch.AddDependencies(_rewardableSkinPiece);
    for (const Ref<BoxInfo>& info : _boxInfos) {
        batch.AddDependency(owner.Create<Box>(info));
    }
    batch.InjectAll();
    batch.AwakeAll();
}

} // namespace quietus
