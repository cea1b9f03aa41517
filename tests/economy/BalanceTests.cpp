/*
 * Checks the curves that turn a level into a value, then upgrades that store their level and pay
 * for it in cards. Curves are authored as JSON content, loaded by name and read level by level.
 * The stored-level test works on the game's real tables, so it compares values before and after
 * instead of naming numbers.
 */
#include "economy/EconomyTest.h"
#include "economy/balance/Balances.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "economy/upgrades/Upgradeable.h"
#include "flow/config/ByLevelsProgression.h"
#include "platform/content/Content.h"

#include <climits>

namespace quietus {
namespace {

using Balances = EconomyTest;

TEST_F(Balances, EachKindGivesItsValues) {
    struct Case {
        const char* fields;
        // The first entry belongs to level -1, so the value for level 0 is the second one.
        std::vector<float> fromLevelMinusOne;
    };
    // MultiplierBalance with coefficient 2 doubles and adds 10: 10, 30, 70, 150. The capped
    // LinearBalance stays between 10 and 20, while the uncapped one runs both ways, from 15 at
    // level -1 to -5 at level 3. ParsingBalance reads both a point and a comma as the decimal
    // mark. In ByLevelsProgression level 2 gives -1, as it falls outside the first range, yet
    // level 4 still gives 2.
    const std::vector<Case> cases{
        {R"("CustomBalance", "Values": [5, 6, 7])", {5, 5, 6, 7, 7, 7}},
        {R"("CustomBalance", "Values": [5, 6, 7], "IterativeType": "Loop")", {5, 5, 6, 7, 5, 6}},
        {R"("DynamicBalance", "InitValue": 10, "Length": 4, "Width": 2)", {10, 10, 12, 14, 14}},
        {R"("LinearBalance", "InitValue": 10, "Coefficient": 5, "Capacity": 20)", {10, 10, 15, 20, 20}},
        {R"("LinearBalance", "InitValue": 10, "Coefficient": -5)", {15, 10, 5, 0, -5}},
        {R"("MultiplierBalance", "InitValue": 10, "Coefficient": 2)", {10, 10, 30, 70, 150}},
        {R"("MultiplierBalance", "InitValue": 10)", {10, 10, 20, 30}},
        {R"("MultiplierBalance", "InitValue": 10, "IsTestMode": true, "TestValue": 3)", {10, 10, 3, 3}},
        {R"("ParsingBalance", "dataToParse": "1.5 2,25 -3", "IsTestMode": true)", {1.5, 1.5, 2.25, -3, -3}},
        {R"("ByLevelsProgression", "levels": [{"EndLevel": 2, "Value": 1}, {"StartLevel": 3, "EndLevel": 4, "Value": 2}])",
         {-1, 1, 1, -1, 2, 2}},
    };
    int count = 0;
    for (const auto& [fields, expected] : cases) {
        const std::string name = fmt::format("test/Balance{}", count++);
        AddContent(name, fmt::format(R"({{"type": {}}})", fields));
        const auto balance = Content::Load<BalanceInfo>(name)->Clone();
        std::vector<float> values;
        for (int level = -1; values.size() < expected.size(); ++level) {
            values.push_back(balance->GetValue(level));
        }
        EXPECT_EQ(values, expected) << fields;
        // A curve that grows by multiplication would reach infinity here if its result were not
        // bounded.
        EXPECT_TRUE(std::isfinite(balance->GetValue(INT_MAX))) << fields;
    }
}

TEST_F(Balances, BadlyAuthoredOnesAreRefused) {
    // Empty values fail on first use, whereas the unreadable number below already fails on
    // loading.
    EXPECT_THROW(CustomBalance().GetValue(0), std::out_of_range);
    AddContent("test/Typo", R"({"type": "ParsingBalance", "dataToParse": "1 2x"})");
    EXPECT_THROW(Content::Load<BalanceInfo>("test/Typo"), ContentError);
}

using Upgrades = EconomyTest;

TEST_F(Upgrades, StatsAndStagesFollowTheStoredLevel) {
    const float health = Stats().GetMaxHealth(SkinOf(UpgradableType::Agent));
    IUpgradeable& fresh = *SkinOf(UpgradableType::Agent).GetUpgradeable();
    const int secondStage = fresh.GetUpgradeInfos()[1]->StartLevel;
    // Stops one level short of the second stage, so the last stage must not be reported yet.
    fresh.MakeUpgrade(secondStage - 1);
    EXPECT_FALSE(fresh.IsOverLastUpgradableConfigLevel());
    EXPECT_NE(SkinExtension::GetSkinOfType(fresh), SkinExtension::GetLastSkinOfType(fresh));
    // A negative amount still counts as one step up: it brings the level to exactly secondStage.
    fresh.MakeUpgrade(-3);

    Relaunch();
    // Looked up again after the relaunch, so the level read from it has to come from storage.
    const Product& agent = SkinOf(UpgradableType::Agent);
    IUpgradeable& upgraded = *agent.GetUpgradeable();
    EXPECT_EQ(upgraded.Level(), secondStage);
    EXPECT_TRUE(upgraded.IsOverLastUpgradableConfigLevel());
    EXPECT_EQ(SkinExtension::GetSkinOfType(upgraded), SkinExtension::GetLastSkinOfType(upgraded));
    EXPECT_GT(Stats().GetMaxHealth(agent), health);
    EXPECT_GT(Stats().GetArmorProgressionLevel(agent), 0);
    EXPECT_EQ(UpgradableExtension::GetBalanceValue(upgraded, "NoSuchCurve"), -1.f);
    EXPECT_EQ(SkinOf(UpgradableType::Sablin).GetUpgradeable()->Level(), 0);

    // Adding this to the current level would overflow an int; the level stops at INT_MAX instead.
    upgraded.MakeUpgrade(INT_MAX);
    EXPECT_EQ(upgraded.Level(), INT_MAX);
}

TEST_F(Upgrades, TheCardVariantPaysWithItsOwnCards) {
    AddContent("test/Item", R"({"type": "UpgradableCardInfo", "fileName": "Item", "InitCards": 3,
                                "BalanceCardsRequired": {"type": "LinearBalance", "InitValue": 5.9}})");
    UpgradeableCard item(Content::Load<UpgradableInfo>("test/Item"));
    // Three cards do not cover the price, so the level stays at 0.
    item.MakeUpgrade(1);
    EXPECT_EQ(item.Level(), 0);
    item.AddCard(4);
    item.MakeUpgrade(1);
    EXPECT_EQ(item.Level(), 1);
    // 3 + 4 - 5 = 2: the price of 5.9 is cut down to 5 whole cards.
    EXPECT_EQ(item.CardsAvailable(), 2);
    // The item's content lists no stages, so there is no current one to return.
    EXPECT_THROW(item.GetCurrentUpgradeInfo(), std::logic_error);
}

} // namespace
} // namespace quietus
