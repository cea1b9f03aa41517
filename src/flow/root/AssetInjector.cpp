/*
 * Turns the content's lists of economy and progress assets into running services. Describe names
 * the lists and states which kinds several of them must hold. AddAllDependencies gathers them into
 * one batch, with a new service around each upgrade and box info, then injects and awakes that
 * batch. The new services live in the owner's list, so they are gone once it is cleared.
 */
#include "flow/root/AssetInjector.h"

#include "core/container/InjectorDependencies.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/BoxInfo.h"
#include "economy/rewards/Rewardable.h"
#include "economy/rewards/RewardableSkinPiece.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/store/Store.h"
#include "economy/upgrades/UpgradableInfo.h"
#include "economy/upgrades/Upgradeable.h"
#include "economy/wallets/MoneyManager.h"
#include "platform/content/Describe.h"

namespace quietus {

void AssetInjector::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_Dependencies, m_Store, m_Sensers, m_MoneyManager, m_LevelsData, m_MissionsContainer,
             _upgradableInfos, _rewardableCurrency, _rewardableSkinPiece, _boxInfos);
    // The services that the game finds by kind, one of each kind of the economy's vocabulary; and the two that it
    // takes as the only one.
    fields.NeedsEachKind(m_Store, [](const Ref<Store>& store) { return static_cast<StoreType>(store->Id()); });
    fields.NeedsEachKind(m_Sensers, [](const Senser& senser) { return senser.Info()->type; });
    fields.NeedsEachKind(m_MoneyManager, [](const Ref<MoneyManager>& wallet) { return wallet->Type; });
    fields.NeedsEachKind(_upgradableInfos, [](const Ref<UpgradableInfo>& info) { return info->Type; });
    fields.NeedsEachKind(_boxInfos, [](const Ref<BoxInfo>& info) { return info->Type; });
    // Generic, because the two lists that use it hold different classes.
    const auto rewardableKind = [](const auto& reward) { return reward->Type(); };
    // Currency rewards need not cover the whole enum: None, ThrowableGeneral and the kinds that
    // IsTypePuzzle accepts are struck out, and each kind that remains is needed. A value newly
    // added to the enum is therefore needed here too, unless one of these tests excludes it.
    std::vector<RewardableType> currencies = EnumValues<RewardableType>();
    std::erase_if(currencies, [](RewardableType type) {
        return type == RewardableType::None || type == RewardableType::ThrowableGeneral ||
               RewardsExtentions::IsTypePuzzle(type);
    });
    fields.NeedsEachKind(_rewardableCurrency, rewardableKind, currencies);
    fields.NeedsEachKind(_rewardableSkinPiece, rewardableKind,
                         {RewardableType::OftenPieces, RewardableType::RarePieces, RewardableType::LegendaryPieces});
    fields.Needs(m_LevelsData, 1);
    fields.Needs(m_MissionsContainer, 1);
}

void AssetInjector::AddAllDependencies(OwnedServices& owner) {
    InjectorDependencies batch(m_Dependencies);
    batch.AddDependencies(m_Store);
    batch.AddDependencies(m_Sensers);
    batch.AddDependencies(m_MoneyManager);
    batch.AddDependencies(m_LevelsData);
    batch.AddDependencies(m_MissionsContainer);
    // The info is only content; the service made around it is what joins the batch.
    for (const Ref<UpgradableInfo>& info : _upgradableInfos) {
        batch.AddDependency(owner.Create<Upgradeable>(info));
    }
    batch.AddDependencies(_rewardableCurrency);
    batch.AddDependencies(_rewardableSkinPiece);
    for (const Ref<BoxInfo>& info : _boxInfos) {
        batch.AddDependency(owner.Create<Box>(info));
    }
    // Two passes, so that a service that looks up another while awaking can rely on its being
    // injected, wherever the two stand in the batch.
    batch.InjectAll();
    batch.AwakeAll();
}

} // namespace quietus
