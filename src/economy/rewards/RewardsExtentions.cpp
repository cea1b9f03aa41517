/*
 * Converts between boxes, throwables, currencies and rewards, and finds the reward objects
 * themselves. Boxes and throwables reach their currency through two tables, while a currency
 * becomes a reward by a cast of its number, so both enumerations must use the same number for a
 * kind they share. The longer conversions are chains of the short ones, as when BoxToRewardable
 * goes through BoxToCurrency and CurrencyToRewardable.
 */
#include "economy/rewards/RewardsExtentions.h"

#include "core/container/DIContainer.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <array>

namespace quietus {
namespace {

// One table row: a thing and the currency that counts how many of it the player has.
template <class Thing>
struct Stock {
    Thing thing;
    CurrencyType currency;
};

// The boxes that map both ways.
constexpr std::array<Stock<BoxType>, 5> kBoxStocks{{
    {BoxType::BoxSlotSmall, CurrencyType::BoxSlotSmall},
    {BoxType::BoxSlotBig, CurrencyType::BoxSlotBig},
    {BoxType::BoxGreen, CurrencyType::BoxGreen},
    {BoxType::BoxNinja, CurrencyType::BoxNinja},
    {BoxType::BoxKing, CurrencyType::BoxKing},
}};

// GetRandomThrowable picks from this table as well, so a row added here also joins the random
// draw.
constexpr std::array<Stock<ThrowableTypes>, 4> kThrowableStocks{{
    {ThrowableTypes::Bomb, CurrencyType::ThrowableBomb},
    {ThrowableTypes::Bottle, CurrencyType::ThrowableBottle},
    {ThrowableTypes::Smoke, CurrencyType::ThrowableSmoke},
    {ThrowableTypes::ToxicGas, CurrencyType::ThrowableToxicGas},
}};

template <class Thing, std::size_t N>
CurrencyType CurrencyOf(const std::array<Stock<Thing>, N>& stocks, Thing thing) {
    // Compares only the `thing` member of each row, and the first match wins.
    const auto found = std::ranges::find(stocks, thing, &Stock<Thing>::thing);
    return found == stocks.end() ? CurrencyType::None : found->currency;
}

} // namespace

RewardableType RewardsExtentions::CurrencyToRewardable(CurrencyType type) {
    // Likes is refused by name, and EnumFromNumber refuses numbers that are not values of
    // CurrencyType. What is left is cast unchanged.
    const bool isReward = type != CurrencyType::Likes && EnumFromNumber<CurrencyType>(static_cast<int>(type));
    return isReward ? static_cast<RewardableType>(type) : RewardableType::None;
}

CurrencyType RewardsExtentions::BoxToCurrency(BoxType type) {
    // StealthBox is answered here and kept out of kBoxStocks, because the reverse search uses the
    // same table and would otherwise find it.
    return type == BoxType::StealthBox ? CurrencyType::StealthBox : CurrencyOf(kBoxStocks, type);
}

RewardableType RewardsExtentions::BoxToRewardable(BoxType type) {
    return CurrencyToRewardable(BoxToCurrency(type));
}

BoxType RewardsExtentions::CurrencyToBoxType(CurrencyType type) {
    const auto found = std::ranges::find(kBoxStocks, type, &Stock<BoxType>::currency);
    return found == kBoxStocks.end() ? BoxType::None : found->thing;
}

BoxType RewardsExtentions::RewardableToBoxType(RewardableType type) {
    // The cast needs no check of its own: a number without a row in kBoxStocks comes out as None.
    return CurrencyToBoxType(static_cast<CurrencyType>(type));
}

CurrencyType RewardsExtentions::ThrowableToCurrency(ThrowableTypes type) {
    return CurrencyOf(kThrowableStocks, type);
}

RewardableType RewardsExtentions::ThrowableToRewardable(ThrowableTypes type) {
    return CurrencyToRewardable(ThrowableToCurrency(type));
}

bool RewardsExtentions::IsIDIsBox(RewardableType type) {
    return RewardableToBoxType(type) != BoxType::None;
}

bool RewardsExtentions::IsIDIsBox(CurrencyType type) {
    return CurrencyToBoxType(type) != BoxType::None;
}

bool RewardsExtentions::IsIDIsBox(BoxType type) {
    // Goes to the currency and back again. StealthBox gets its currency, finds no row on the way
    // back, and so gives false.
    return IsIDIsBox(BoxToCurrency(type));
}

bool RewardsExtentions::IsTypePuzzle(RewardableType type) {
    return type == RewardableType::OftenPieces || type == RewardableType::RarePieces ||
           type == RewardableType::LegendaryPieces;
}

bool RewardsExtentions::IsBoxSpecial(BoxType type) {
    return type == BoxType::BoxGreen || type == BoxType::BoxKing;
}

RewardableType RewardsExtentions::GetRandomThrowable() {
    return ThrowableToRewardable(Random::Pick(kThrowableStocks).thing);
}

Ref<Rewardable> RewardsExtentions::FindRewardable(RewardableType type) {
    // Finds only what has been registered as an IRewardable, so Inject of the rewards must come
    // first.
    return DIContainer::WhereIdLast<IRewardable>(type).As<Rewardable>();
}

Ref<Sprite> RewardsExtentions::GetRewardIcon(const Rewardable& reward, bool isGeneralForSkin) {
    return isGeneralForSkin ? reward.GeneralIcon() : reward.Icon();
}

std::vector<PureRewardInfo> RewardsExtentions::GeneratePureRewardsData(std::span<const PairCountRewardable> rewards) {
    std::vector<PureRewardInfo> records;
    for (const PairCountRewardable& pair : rewards) {
        // Every pair must hold a rewardable, as it is dereferenced here. The icon is read at this
        // moment, and that of a skin piece belongs to the product now drawn, so the records should
        // be made before a claim draws another.
        const Rewardable& reward = *pair.Info.Rewardable;
        records.push_back({reward.Name, pair.Info.Title, reward.Icon(), pair.Count, reward.Type()});
    }
    return records;
}

} // namespace quietus
