/*
 * Wins a level by calling WinLoseController directly, then works the reward screen that follows by
 * taps and compares what it shows with the wallets. One fixture helper ends at
 * LevelBoxRewardsPanel and the other at ContractsPanel. The wallets are read around each step,
 * because leaving a screen must not pay anything a second time.
 */
#include "boxes/BoxScreensTest.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "ui/meta/boxes/LevelBoxRewardsPanel.h"
#include "ui/meta/contracts/ContractElement.h"
#include "ui/meta/contracts/ContractsPanel.h"

namespace quietus {
namespace {

class AfterWin : public BoxScreensTest {
protected:
    void WinWithLevelBox(
        BoxType type, const std::function<void()>& prepare = [] {}) {
        // `prepare` runs between Launch and Start, so a change it makes to the box tables is in
        // place before the rewards are generated below.
        Launch({.level = 2});
        prepare();
        Start();
        const auto rewards = Box::OfType(type).GenerateRewards();
        // The list goes straight to the panel, and nothing in this helper pays it into the
        // wallets.
        Find<LevelBoxRewardsPanel>().InitRewards(type, rewards, RewardsExtentions::GeneratePureRewardsData(rewards));
        GameStates::Get().HasLevelBoxOnScene = GameStates::Get().IsLevelBoxOpened = true;
        Service<WinLoseController>().CallWin();
        Game().Run("until panel LevelBoxRewardsPanel");
    }

    void WinBossLevel() {
        Play(R"({"plan": ["#####", "#P.X#", "#####"]})", {.kind = "Boss"});
        const PairCountRewardable money(150, RewardsExtentions::FindRewardable(RewardableType::Money));
        RewardsBetweenLevelsFileProvider::Save(RewardsData({money}));
        Service<WinLoseController>().CallWin();
        Game().Run("until panel ContractsPanel");
    }
};

TEST_F(AfterWin, TheLevelBoxScreenCannotBeLeftDuringASpinNorSpunWhileLeaving) {
    WinWithLevelBox(BoxType::BoxGreen); // a short list: its spins are offered before the close button is due
    GiveDiamonds(80);
    Amounts paid = Wallets();
    paid[CurrencyType::Diamonds] -= 40;
    RunSeconds(0.5f);
    const Amounts listed = PlusShown({});

    TapWhenOffered("DiamondsSpin");
    ASSERT_FALSE(Visible("Continue"));
    ASSERT_TRUE(RunUntil([] { return Visible("Continue").has_value(); }));
    EXPECT_TRUE(Visible("Won"));
    // PlusShown adds the unpaid list back, so it is taken off first and cancels out. With 30 Money
    // listed and a spin that wins 20, the wallets must gain 20 Money and lose 40 Diamonds.
    for (const auto& [wallet, count] : listed) {
        paid[wallet] -= count; // this test never granted the list, and the screen must not
    }
    EXPECT_EQ(Wallets(), PlusShown(paid));

    RunSeconds(0.5f);
    const Amounts atClose = Wallets();
    // The second tap lands where the spin button stood. Of the 80 Diamonds given, 40 are left,
    // which is the price of another spin, so one started while leaving would show in the wallets.
    Game().Run("tap Continue\n tap 0.73 0.74");
    ASSERT_TRUE(RunUntil([] { return Service<ILevelsData>().GlobalLevelID() == 3; }));
    EXPECT_EQ(Wallets(), atClose);
}

TEST_F(AfterWin, TheLevelBoxScreenOffersOnlyTheWayOnWhenThereIsNothingToSpin) {
    const auto expectOnlyClose = [this] {
        RunSeconds(4.f);
        EXPECT_FALSE(Visible("AdsSpin") || Visible("DiamondsSpin"));
        EXPECT_TRUE(CanTap("Continue"));
    };
    WinWithLevelBox(BoxType::BoxSlotSmall);
    expectOnlyClose();
    WinWithLevelBox(BoxType::StealthBox, EmptySpinTable);
    expectOnlyClose();
}

TEST_F(AfterWin, TheFinishedContractLeavesAStackOfTheSameSizeAndPaysNothingMore) {
    WinBossLevel();
    const auto front = [] { return Scenes::FindAll<ContractElement>().back()->Mission->GetText(); };
    const std::size_t cards = Scenes::FindAll<ContractElement>().size();
    const Amounts won = Wallets();
    EXPECT_EQ(front(), "MISSION 1");

    ASSERT_TRUE(RunUntil([] { return CanTap("Continue"); }));
    EXPECT_EQ(front(), "MISSION 2");
    EXPECT_EQ(Scenes::FindAll<ContractElement>().size(), cards);

    // The Ref turns false once the panel is destroyed, so `!panel` waits for its real end.
    const Ref<ContractsPanel> panel = Find<ContractsPanel>();
    Game().Tap("Continue");
    EXPECT_FALSE(CanTap("Double"));
    EXPECT_TRUE(RunUntil([&] { return !panel; }));
    EXPECT_EQ(Wallets(), won);
}

TEST_F(AfterWin, AVideoDoublesTheMissionsRewardsOnce) {
    WinBossLevel();
    const Ref<ContractsPanel> panel = Find<ContractsPanel>();
    TapWhenOffered("Double");
    // Taken before the video is confirmed: the wallets as they stand plus the shown tiles once. If
    // the tiles say 150 Money, the wallets must end 150 higher, not 300. The check below keeps an
    // empty list from passing as doubled.
    const Amounts doubled = PlusShown(Wallets());
    ASSERT_NE(doubled, Wallets());

    TapWhenOffered("AdContinue");
    EXPECT_TRUE(RunUntil([&] { return !panel; }));
    EXPECT_EQ(Wallets(), doubled);
}

} // namespace
} // namespace quietus
