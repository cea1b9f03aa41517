/*
 * Passes the reward records to the field visitor. Most fields go through DESCRIBE, while counts
 * that turn into nodes, and the throwing angle, are passed by name with a range. The counts share
 * one limit, so that a single number in a file cannot fill the level with bodies.
 */
#include "flow/config/RewardSettings.h"

#include "platform/content/Describe.h"

namespace quietus {
namespace {

// Coins and drops that one enemy or box throws out, each a node with a body.
constexpr Within kMostDrops{0, 100};

} // namespace

void BonusLevelSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, MoneyByOneEnemyKill, MoneyByOneEnemyHide, DefaultGoldColor_0, DefaultGoldColor_1,
             DefaultGoldColor_2);
}

void MoneySpawnSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, StartFlyingCurve, DelayBeforeFlyToPlayer, FlyingToPlayerSpeed, StartFlyingAwayRange);
    // Zero is in range, so the code that spawns coins has to cope with none.
    fields("MoneyPrefabsAmountDefalut", MoneyPrefabsAmountDefalut, kMostDrops);
    fields("MoneyPrefabsAmountHide", MoneyPrefabsAmountHide, kMostDrops);
}

void LevelRewardsData::Describe(FieldVisitor& fields) {
    fields("DiamondsByDiamondsLevel", DiamondsByDiamondsLevel, kAnyAmount);
    // Compares the two ends of the pair, so it follows the line that reads them. With the default
    // 10 and 20, a level pays 10 to 19 diamonds.
    fields.InOrder(DiamondsByDiamondsLevel);
}

void IntPair::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Item1, Item2);
}

void InAppsConfigs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, DiamondsForVip, LimitedOfferSkinType, CardsForLimitedOffer, MoneyForLimitedOffer,
             WaitingForFreeDiamondsInHours, WaitingForFreeMoneyInHours, MoneyCostPair);
}

void DropableTypeMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, DropablePrefab);
    fields("DropsAmount", DropsAmount, kMostDrops);
}

void RewardLevelFilter::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, LevelID, TypesFilter);
}

void DropableConfigs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, DistanceToOpenBox, TimerToOpenBox, DropablePrefabs, EnemyDropFilters);
    fields("BoxDropCapacity", BoxDropCapacity, kMostDrops);
    DESCRIBE(fields, DistanceToCollectDropable, ForceOfThrowingEnemies, ForceOfThrowingBoxes, ForceOfThrowingUp,
             CollectingDistance, DropOnAwake);
    // The value is the whole spread: the default 140 allows up to 70 degrees to each side, and 360
    // covers every direction.
    fields("ForceRandomizeAngle", ForceRandomizeAngle, Within{0, 360}); // drawn from either side of straight on
}

} // namespace quietus
