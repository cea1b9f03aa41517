/*
 * Lists the economy's concrete classes for the type registry, grouped by area: balances, money and
 * exchange, upgrades and stores, rewards and boxes, then offers.
 */
#include "economy/EconomyTypes.h"

#include "economy/balance/Balances.h"
#include "economy/exchange/ExchangeConfigContainer.h"
#include "economy/offers/ChestOffer.h"
#include "economy/offers/InAppsInterlayer.h"
#include "economy/rewards/RewardableSkinPiece.h"
#include "economy/slots/BoxSlotView.h"
#include "economy/store/Store.h"
#include "economy/store/StoreInfo.h"
#include "economy/upgrades/UpgradableInfo.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "economy/wallets/MoneyManager.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

// The lists are template arguments, fixed when this is compiled, so a further class needs both its
// header and an entry here.
void RegisterEconomyTypes(TypeRegistry& types) {
    // `BalanceInfo` and `BalanceOfKind` are absent because they are abstract and cannot be
    // created.
    types.Add<CustomBalance, DynamicBalance, LinearBalance, MultiplierBalance, ParsingBalance>();
    types.Add<MoneyInfo, MoneyManager, ExchangeConfigContainer>();
    types.Add<UpgradableInfo, UpgradableCardInfo, UpgradableSettings, ProductConfig, StoreInfo, Store>();
    types.Add<CurrencyReward, RewardableSkinPiece, RewardableSkinPieceInfo, BoxInfo, BoxSlotGroupInfo, BoxSlotView>();
    types.Add<InAppsInterlayer, ChestOffer, ChestsOffers>();
}

} // namespace quietus
