/*
 * Follows chests through their slots in the menu: waiting, shortened by a video, bought with
 * diamonds and ready to open. AskAboutWaitingChests adds King chests, restarts their timer and
 * opens the popup, and the tests then read its price and buttons. How many chests are added
 * matters, because the popup moves on to the next one and closes after the last.
 */
#include "boxes/BoxScreensTest.h"
#include "ui/meta/boxes/BoxOpenPanel.h"
#include "ui/meta/slots/BoxInfoPanel.h"
#include "ui/meta/slots/BoxesPanel.h"
#include "ui/meta/slots/ChestRewardPossibilityIcon.h"

namespace quietus {
namespace {

class BoxSlots : public BoxScreensTest {
protected:
    // King chests wait five hours.
    void AskAboutWaitingChests(int count) {
        for (int i = 0; i < count; ++i) {
            Service<BoxesInterlayer>().AddBox(BoxType::BoxKing);
        }
        // Starts the wait afresh, so the time left and the price do not depend on when the chests
        // were added.
        Service<BoxesInterlayer>().ResetTimer(BoxType::BoxKing);
        TapWhenOffered("BoxKing");
        RunSeconds(1.5f);
    }

    // Throws when the button is not on screen, so call it while the popup is open.
    static std::string Price() {
        return Visible("OpenForDiamonds").value().node->Find("Label")->GetComponent<Text>()->GetText();
    }
};

TEST_F(BoxSlots, ASlotGoesFromEmptyThroughWaitingToReady) {
    OpenMenu();
    EXPECT_FALSE(CanTap("BoxKing"));

    AskAboutWaitingChests(2);
    EXPECT_TRUE(Find<BoxInfoPanel>().IsVisible());
    // The helper lets 1.5 seconds pass after the reset, so five hours have become 04:59:58 or so.
    // The last digit is left open.
    EXPECT_THAT(Visible("BoxKing")->text,
                ::testing::AllOf(::testing::HasSubstr("x2"), ::testing::HasSubstr("04:59:5")));
    EXPECT_FALSE(Find<BoxesPanel>().GetBoxesPingActivation());

    // Moves the clock by 18000 seconds, which is the whole five hours, and then gives the slot a
    // moment to notice.
    Game().Run("tap 0.02 0.5\n clock 18000\n wait 1.1");
    EXPECT_TRUE(Find<BoxesPanel>().GetBoxesPingActivation());
    Game().Tap("BoxKing");
    EXPECT_TRUE(Find<BoxOpenPanel>().IsVisible());
    EXPECT_FALSE(Find<BoxInfoPanel>().IsVisible());
}

TEST_F(BoxSlots, AVideoShortensALongWaitAndEndsAShortOne) {
    OpenMenu();
    AskAboutWaitingChests(2);
    EXPECT_EQ(Price(), "50");
    EXPECT_FALSE(Visible("OpenForVideo"));

    WatchVideo("ShortenForVideo");
    RunFrames();
    // The video takes the price from 50 to 10, and the button that shortens the wait gives way to
    // the one that ends it.
    EXPECT_EQ(Price(), "10");
    EXPECT_FALSE(Visible("ShortenForVideo"));

    WatchVideo("OpenForVideo");
    EXPECT_TRUE(RunUntil([] { return Find<BoxOpenPanel>().IsVisible(); }));
    EXPECT_TRUE(Find<BoxInfoPanel>().IsVisible()); // about the second chest, whose wait has begun
    EXPECT_EQ(Price(), "50");
    EXPECT_THAT(_events, ::testing::Contains("UI:BoxSlot:BoxKing:AdsOpen"));
}

TEST_F(BoxSlots, DiamondsOpenAChestAtThePriceShownAndTheLastChestClosesThePopup) {
    OpenMenu();
    AskAboutWaitingChests(1);
    EXPECT_FALSE(CanTap("OpenForDiamonds"));

    GiveDiamonds(50);
    // Read after the gift, so the price of 50 comes off the full purse and the chest's own rewards
    // are added by PlusShown.
    Amounts paid = Wallets();
    paid[CurrencyType::Diamonds] -= 50;
    TapWhenOffered("OpenForDiamonds");
    Game().Run("wait 0.1\n tap 0.5 0.6\n wait 0.5\n tap Skip");
    EXPECT_EQ(Wallets(), PlusShown(paid));
    EXPECT_FALSE(Find<BoxInfoPanel>().IsVisible());
}

TEST_F(BoxSlots, PiecesAreListedOnlyWhileASkinNeedsThem) {
    OpenMenu();
    AskAboutWaitingChests(1);
    EXPECT_EQ(Scenes::FindAll<ChestRewardPossibilityIcon>().size(), 6U);

    Game().Run("tap Close\n wait 1");
    for (const auto kind : {RewardableType::OftenPieces, RewardableType::RarePieces, RewardableType::LegendaryPieces}) {
        // Claims pieces one by one until no more are needed, which ends because each claim is
        // expected to lower the capacity. With three kinds filled, the six icons above become
        // three.
        for (const Ref<Rewardable> pieces = RewardsExtentions::FindRewardable(kind); pieces->Capacity() > 0;) {
            pieces->Claim(1);
        }
    }
    Game().Run("tap BoxKing\n wait 1.5");
    EXPECT_EQ(Scenes::FindAll<ChestRewardPossibilityIcon>().size(), 3U);
    EXPECT_FALSE(Visible("Sign"));
}

} // namespace
} // namespace quietus
