#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"

#include <vector>

namespace quietus {

// The records of `Configs` that say what levels and offers pay, and how it reaches the player.

class Dropable;
class FieldVisitor;

struct BonusLevelSettings {
    int MoneyByOneEnemyKill = 15;
    int MoneyByOneEnemyHide = 10;
    Color DefaultGoldColor_0 = Color::Clear(); // a bonus enemy alive,
    Color DefaultGoldColor_1 = Color::Clear(); // dead in the open,
    Color DefaultGoldColor_2 = Color::Clear(); // and hidden, with nothing left to give

    void Describe(FieldVisitor& fields);
};

struct MoneySpawnSettings {
    Curve StartFlyingCurve;              // a coin's height over its hop
    float DelayBeforeFlyToPlayer = 0.5f; // seconds
    float FlyingToPlayerSpeed = 6.f;
    float StartFlyingAwayRange = 2.f;
    int MoneyPrefabsAmountDefalut = 2;
    int MoneyPrefabsAmountHide = 6;

    void Describe(FieldVisitor& fields);
};

struct LevelRewardsData {
    IntVec2 DiamondsByDiamondsLevel{10, 20}; // the upper bound is exclusive

    void Describe(FieldVisitor& fields);
};

struct IntPair {
    int Item1 = 0;
    int Item2 = 0;

    void Describe(FieldVisitor& fields);
};

// What the offers grant.
struct InAppsConfigs {
    int DiamondsForVip = 100;
    UpgradableType LimitedOfferSkinType = UpgradableType::Agent;
    int CardsForLimitedOffer = 100;
    int MoneyForLimitedOffer = 1500;
    int WaitingForFreeDiamondsInHours = 12;
    int WaitingForFreeMoneyInHours = 12;
    std::vector<IntPair> MoneyCostPair; // diamond price and money amount, for each money offer of the shop in order

    void Describe(FieldVisitor& fields);
};

struct DropableTypeMap {
    RewardableType Type = RewardableType::Money;
    Template<Dropable> DropablePrefab;
    int DropsAmount = 3;

    void Describe(FieldVisitor& fields);
};

// Enemies drop these kinds only from that global level on.
struct RewardLevelFilter {
    int LevelID = 0;
    std::vector<RewardableType> TypesFilter;

    void Describe(FieldVisitor& fields);
};

// World drops and level boxes.
struct DropableConfigs {
    float DistanceToOpenBox = 2.f;
    float TimerToOpenBox = 1.5f; // seconds
    std::vector<DropableTypeMap> DropablePrefabs;
    std::vector<RewardLevelFilter> EnemyDropFilters;
    int BoxDropCapacity = 3; // drops for each reward of a level box
    float DistanceToCollectDropable = 4.f;
    float ForceOfThrowingEnemies = 3.f;
    float ForceOfThrowingBoxes = 3.f;
    float ForceOfThrowingUp = 2.5f; // a factor on either force
    float CollectingDistance = 0.75f;
    float ForceRandomizeAngle = 140.f; // degrees, in all
    bool DropOnAwake = true;

    void Describe(FieldVisitor& fields);
};

} // namespace quietus
