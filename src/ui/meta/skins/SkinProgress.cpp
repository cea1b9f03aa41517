/*
 * Takes a snapshot of a skin's state, its costs and the player's balances, which later changes do
 * not reach.
 */
#include "ui/meta/skins/SkinProgress.h"

#include "core/container/DIContainer.h"
#include "economy/store/Product.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/math/Math.h"

namespace quietus {

SkinProgress::SkinProgress(const Product& product) {
    const CurrencyInterlayer& wallets = *DIContainer::AsSingle<CurrencyInterlayer>();
    const SkinStatsInterlayer& stats = *DIContainer::AsSingle<SkinStatsInterlayer>();
    const int level = product.GetUpgradeable()->Level();

    isLocked = product.State() == ProductState::Locked;
    isAtMaximum = level >= product.MaxUpgrades();
    // Level() counts from 0 and is capped before the 1 is added: with 9 upgrades, level 0 shows as
    // 1, and levels 9 and 12 both show as 10.
    shownLevel = std::min(level, product.MaxUpgrades()) + 1;
    currentCards = wallets.GetCurrencyAmount(CurrencyType::Cards);
    // Cards round up and the price below is cut down: 12.3 cards become 13, a price of 199.9
    // becomes 199.
    requireCards = CeilToInt(stats.GetRequireCards(product));
    money = wallets.GetCurrencyAmount(CurrencyType::Money);
    price = TruncateToInt(stats.GetPrice(product));
    currentPuzzles = product.PiecesCollected();
    requirePuzzles = product.PiecesRequired();
}

} // namespace quietus
