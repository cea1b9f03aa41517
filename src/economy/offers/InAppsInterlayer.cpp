/*
 * Turns offers into claimed rewards, an unlocked skin, or VIP and no-ads status. Currency and box
 * contents travel as a `RewardsData` bundle, which is claimed and also queued to fly to the
 * counters. Claiming and flying are separate helpers because their order, and whether a flight is
 * queued at all, differs between the methods.
 */
#include "economy/offers/InAppsInterlayer.h"

#include "core/container/DIContainer.h"
#include "economy/offers/OffersResolver.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/IRewardsPresenter.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "services/ads/ADSManager.h"

namespace quietus {
namespace {

PairCountRewardable AmountOf(CurrencyType currency, int amount) {
    return {amount, RewardsExtentions::FindRewardable(RewardsExtentions::CurrencyToRewardable(currency))};
}

// The bundle must be queued before the presenter is called, since that only starts flights already
// waiting.
void FlyToCounters(const RewardsData& rewards) {
    StartGameRewardsFlying::Add(rewards);
    if (const auto presenter = DIContainer::AsSingle<IRewardsPresenter>()) {
        presenter->SpawnQueuedRewards();
    }
}

void ClaimAndFly(const RewardsData& rewards) {
    rewards.ClaimAll();
    FlyToCounters(rewards);
}

} // namespace

void InAppsInterlayer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _configs);
}

void InAppsInterlayer::Inject() {
    DIContainer::RegisterAsSingle<InAppsInterlayer>(this);
}

void InAppsInterlayer::GrantVip(bool withCurrency) {
    // The check keeps a repeated call from running the restore, and passing on `withCurrency`, a
    // second time.
    if (!apps::ADSManager::IsVip()) {
        apps::ADSManager::RestoreVip(withCurrency);
    }
}

void InAppsInterlayer::GrantNoAds() {
    if (!apps::ADSManager::IsNoAds()) {
        apps::ADSManager::BuyNoAds();
    }
}

void InAppsInterlayer::GrantLimitedSkinOffer() {
    // The flag is stored before the goods are claimed, so code that reacts to the claim already
    // finds the offer switched off.
    DIContainer::AsSingle<OffersResolver>()->SetBoughtLimitedOffer();
    UseSkinLimitedOffer();
}

void InAppsInterlayer::UseVipRewards() {
    const RewardsData rewards({AmountOf(CurrencyType::Diamonds, _configs->InAppsConfigs.DiamondsForVip)});
    // `ClaimAndFly` does not fit here, because it queues the flight even when there is no
    // presenter.
    rewards.ClaimAll();
    // This can be granted before any screen exists, and is then not shown later either.
    if (DIContainer::AsSingle<IRewardsPresenter>()) {
        FlyToCounters(rewards);
    }
}

void InAppsInterlayer::UseSkinLimitedOffer() {
    const InAppsConfigs& offer = _configs->InAppsConfigs;
    ClaimAndFly(RewardsData({AmountOf(CurrencyType::Money, offer.MoneyForLimitedOffer),
                             AmountOf(CurrencyType::Cards, offer.CardsForLimitedOffer)}));
    // The skin is not part of the bundle, so it is unlocked separately and has no flight.
    DIContainer::AsSingle<SkinStatsInterlayer>()->UnlockSkin(offer.LimitedOfferSkinType);
}

void InAppsInterlayer::AddAndSpawnCurrency(CurrencyType type, int amount, bool isSpecial) {
    ClaimAndFly(RewardsData({AmountOf(type, amount)}, isSpecial));
}

// Makes a new draw and keeps it in a bundle of its own, because the box's list is overwritten by
// its next draw.
void InAppsInterlayer::CreateOfferFromBoxAndClaim(BoxType boxType) {
    // The flight comes first here, since claiming pieces changes their icon.
    const RewardsData rewards(Box::OfType(boxType).GenerateRewards(), /*isSpecial=*/true);
    FlyToCounters(rewards);
    rewards.ClaimAll();
}

} // namespace quietus
