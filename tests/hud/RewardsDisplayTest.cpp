/*
 * Checks how rewards are paid out and shown, through wallet counters, flying icons, the reward
 * list and the win screen. Every test starts in a tiny Bonus level that has run for two seconds.
 * Wallet and display are kept apart: claiming changes the wallet, flights only animate, and a
 * counter may lag behind, which is why Money and ShownMoney are read separately.
 */
#include "economy/rewards/RewardPairsGenerator.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/time/Time.h"
#include "support/game/GameplayTest.h"
#include "support/game/Seen.h"
#include "ui/meta/rewards/RewardsPanel.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/gameplay/PanelWin.h"

namespace quietus {
namespace {

PairCountRewardable Reward(RewardableType type, int count) {
    return RewardPairsGenerator::GenerateReward(type, count, 0);
}

class RewardsDisplay : public GameplayTest {
protected:
    void SetUp() override {
        Open(R"({"plan": ["###", "#P#", "###"]})", {.kind = "Bonus"});
        RunSeconds(2.f);
    }

    static CurrencyInterlayer& Wallets() { return Service<CurrencyInterlayer>(); }
    static int Money() { return Wallets().GetCurrencyAmount(CurrencyType::Money); }
    static std::string ShownMoney() { return SeenText("Counters/Money/Label"); }
    static int IconsInFlight() { return Scenes::FindNode("Flights")->ChildCount(); }
};

TEST_F(RewardsDisplay, ACounterCountsUpWithinASecondAndDropsAtOnce) {
    Wallets().AddCurrency(CurrencyType::Money, 2100, false);
    RunSeconds(0.4f);
    // Counting up takes a second, so after 0.4 seconds about 0.4 * 2100 = 840 is shown. std::stoi
    // works here only because the label is still plain digits; "2.1k" would parse as 2.
    EXPECT_NEAR(std::stoi(ShownMoney()), 840, 40);
    EXPECT_EQ(SeenText("Change/Amount"), "+2100");
    RunSeconds(0.7f);
    EXPECT_EQ(ShownMoney(), "2.1k");

    Wallets().RemoveCurrency(CurrencyType::Money, 2000, false);
    // No frame runs between the removal and this check, so the label has to change within the call
    // itself.
    EXPECT_EQ(ShownMoney(), "100");
    RunFrames(2);
    EXPECT_FALSE(IsSeen("Change/Amount"));
}

TEST_F(RewardsDisplay, ACounterShownAgainIsUpToDate) {
    Service<MetaCanvas>().SetActiveMoneyPanel(false);
    Wallets().AddCurrency(CurrencyType::Money, 77, false);
    Service<MetaCanvas>().SetActiveMoneyPanel(true);
    EXPECT_EQ(ShownMoney(), "77");
}

TEST_F(RewardsDisplay, QueuedBundlesFlyAsOneWithACappedNumberOfIcons) {
    struct Case {
        std::vector<int> amounts;
        bool isSpecial;
        int icons;
    };
    Time::SetScale(0.f); // flights are in real time
    // From 10 up, ordinary bundles fit one icon per five units, rounded down: 10 gives 2 and 49
    // gives 9, with a cap of 10. Special bundles show 24 as 24 icons and 100 as 20, and stop at
    // 25.
    for (const Case& test : {Case{{9}, false, 9},
                             {{10}, false, 2},
                             {{49}, false, 9},
                             {{30, 30}, false, 10},
                             {{24}, true, 24},
                             {{100}, true, 20},
                             {{5000}, true, 25}}) {
        for (const int amount : test.amounts) {
            // Cards have nowhere to fly in a level.
            StartGameRewardsFlying::Add(
                RewardsData({Reward(RewardableType::Money, amount), Reward(RewardableType::Card, 3)}, test.isSpecial));
            // Spawning is requested after each Add with no frame in between, so 30 and 30 must
            // still merge into one flight of 60 with 10 icons. Two separate flights would show 6 +
            // 6 = 12.
            Service<MetaCanvas>().SpawnQueuedRewards();
        }
        RunFrames(2);
        EXPECT_EQ(IconsInFlight(), test.icons) << test.amounts.front();
        // The next case counts icons from zero, so the current ones must all have left the Flights
        // node first.
        EXPECT_TRUE(RunUntil([] { return IconsInFlight() == 0; }, 2.f));
    }
    EXPECT_EQ(Money(), 0) << "a flight claims nothing";
}

TEST_F(RewardsDisplay, TheCounterWaitsForTheFlightAndSurvivesTheLevelsEnd) {
    const RewardsData rewards({Reward(RewardableType::Money, 60)});
    // The wallet holds all 60 from here on, yet the counter must stay low until the icons arrive.
    // Hiding the meta panel in mid-flight must not keep it from reaching 60.
    rewards.ClaimAll();
    StartGameRewardsFlying::Add(rewards);
    Service<MetaCanvas>().SpawnQueuedRewards();
    RunSeconds(0.5f);
    Service<MetaCanvas>().SetActiveMetaPanel(false);
    EXPECT_LT(std::stoi(ShownMoney()), 20);
    RunSeconds(1.f);
    EXPECT_EQ(ShownMoney(), "60");
}

TEST_F(RewardsDisplay, AListClaimsOnlyTheTilesThatItGetsToShow) {
    const auto list =
        Template<RewardsPanel>("ui/rewards/RewardsPanel").Instantiate(Service<GameplayCanvas>().GetNode());
    const RewardsData rewards({Reward(RewardableType::Money, 150), Reward(RewardableType::Card, 4)});
    // The completion callback fails the test, because a list hidden halfway must never report that
    // it has finished.
    list->ShowRewards(RewardsDataForRewardsPanel(rewards), {this, [] { FAIL(); }}, /*isClaim=*/true);
    // Stops as soon as the money tile has paid out, so the list is hidden before the card tile
    // appears and the cards stay unclaimed.
    ASSERT_TRUE(RunUntil([] { return Money() == 150; }));
    list->GetNode().SetActive(false);
    RunSeconds(2.f);
    EXPECT_EQ(Wallets().GetCurrencyAmount(CurrencyType::Cards), 0);
    EXPECT_EQ(list->GetNode().Find("Tiles")->ChildCount(), 0);
}

TEST_F(RewardsDisplay, TheWinScreenDoublesForAVideoWhatMayBeDoubled) {
    const auto screen = Template<PanelWin>("ui/level/Win").Instantiate(Service<GameplayCanvas>().GetNode());
    Service<GameplayCanvas>().SwitchPanel(screen);
    const RewardsData rewards({Reward(RewardableType::BoxNinja, 1), Reward(RewardableType::Money, 150)});
    // Claiming up front puts 150 in the wallet, so Double has to add only the second 150. The box
    // can't be doubled and stays at 1.
    rewards.ClaimAll();
    screen->ShowEndLevelMoneyPanel(RewardsDataForRewardsPanel(rewards));
    RunSeconds(2.f);
    EXPECT_EQ(Money(), 150);

    Game().Run("tap Double\n wait 6\n tap AdContinue\n wait 1");
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(Wallets().GetCurrencyAmount(CurrencyType::BoxNinja), 1);
    // The reference turns false once its screen is destroyed, which shows that the old level is
    // gone.
    EXPECT_FALSE(screen) << "the next level has loaded";
}

} // namespace
} // namespace quietus
