/*
 * Drives the skin shop by taps and checks what the player sees against the wallets, the levels of
 * the skins and the logged events. Most of the work starts from chosen wallets: the fixture opens
 * the list, or the agent's details on top of it, and a test then changes balances or skins
 * underneath the open screens. The last test opens the shop from a level that has not started yet,
 * and follows a skin from its last missing piece to the player who wears it.
 */
#include "player/PlayerContainer.h"
#include "player/skin/Skin.h"
#include "skins/SkinScreensTest.h"
#include "ui/meta/preview/SkinScene.h"
#include "ui/meta/skins/PanelSkinInfo.h"
#include "ui/meta/skins/PanelSkins.h"

namespace quietus {
namespace {

using ::testing::Contains;
using enum CurrencyType;

class SkinShop : public SkinScreensTest {
protected:
    // The agent's first upgrade.
    static constexpr int kCards = 8;
    static constexpr int kPrice = 150;
    static constexpr int kRich = 100'000;

    void OpenList(const Amounts& wallets) {
        OpenMenu([&] { Hold(wallets); });
        Tap("SkinsTab");
    }

    void OpenAgent(const Amounts& wallets) {
        OpenList(wallets);
        Tap("Agent");
    }

    // Works only while the details are open, because closing them removes the SkinScene that is
    // searched here.
    static Skin& Previewed() { return *Find<SkinScene>().GetComponentInChildren<Skin>(); }
};

TEST_F(SkinShop, AnUpgradeCostsItsCardsAndPriceOnceAndAClaimedPackShowsAtOnce) {
    // One more than the cost of each, so that the rest of 1 and 1 proves a single charge, and no
    // diamonds that could stand in.
    OpenAgent({{Cards, kCards + 1}, {Money, kPrice + 1}, {Diamonds, 0}});
    Game().Run("tap Upgrade\n wait 2");
    EXPECT_EQ(Agent().Level(), 1);
    EXPECT_EQ(Wallets(), (Amounts{{Cards, 1}, {Money, 1}, {Diamonds, 0}}));
    EXPECT_THAT(_events, Contains("UI:Skin:Upgrade:Agent:1"));

    ASSERT_TRUE(Shows("FREE PACK"));
    WatchVideo("Claim");
    RunSeconds(1.f);
    EXPECT_GT(Balance(Cards), 1);
    // The text is built from the live balance, because the size of the pack is not fixed here. It
    // must change without the screen being reopened.
    EXPECT_TRUE(Shows(fmt::format("{}/16", Balance(Cards))));
}

TEST_F(SkinShop, DiamondsCoverAShortfallOfEitherKind) {
    // Each case lacks one kind only. The first holds 10 cards of 8 but 10 money of 150, the second
    // 152 money but 3 cards of 8.
    const std::map<std::string, Amounts> shortfalls{{"Upgrade", {{Cards, kCards + 2}, {Money, 10}}},
                                                    {"BuyCards", {{Cards, 3}, {Money, kPrice + 2}}}};
    for (const auto& [button, held] : shortfalls) {
        SCOPED_TRACE(button);
        OpenAgent(held);
        // Without diamonds the same tap must not even bring up the question.
        Hold({{Diamonds, 0}});
        Tap(button);
        EXPECT_FALSE(Visible("Confirm"));

        Hold({{Diamonds, 500}});
        Tap(button);
        EXPECT_EQ(Agent().Level(), 0);
        Tap("Confirm");
        EXPECT_EQ(Agent().Level(), 1);
        // What was short ends at zero and the other pays its normal cost: the first case leaves 2
        // cards and 0 money, the second 0 cards and 2 money.
        EXPECT_EQ(Balance(Cards), std::max(held.at(Cards) - kCards, 0));
        EXPECT_EQ(Balance(Money), std::max(held.at(Money) - kPrice, 0));
        EXPECT_LT(Balance(Diamonds), 500);
    }
}

TEST_F(SkinShop, NothingUpgradesASkinPastItsMaximum) {
    // With no cards the panel could offer to buy some, with plenty it could offer the upgrade.
    // Neither may happen at the maximum.
    for (const int cards : {0, kRich}) {
        OpenList({{Cards, cards}, {Money, kRich}, {Diamonds, kRich}});
        const int maximum = SkinOf(UpgradableType::Agent).MaxUpgrades();
        Agent().MakeUpgrade(maximum);
        EXPECT_FALSE(Find<PanelSkins>().HasUpgrade());
        Tap("Agent");
        EXPECT_TRUE(Shows("LVL MAX") && Shows("MAX"));
        EXPECT_FALSE(Visible("BuyCards") || Visible("CardsBar") || CanTap("Upgrade") || CanTap("NextLook"));

        const Amounts before = Wallets();
        // Calls the panel directly, since the buttons can't be tapped here: its methods must
        // refuse by themselves, not rely on the buttons being out of reach.
        Find<PanelSkinInfo>().TryUpgrade();
        Find<PanelSkinInfo>().TryBuyCards();
        RunSeconds(1.f);
        EXPECT_FALSE(Visible("Confirm"));
        EXPECT_EQ(Agent().Level(), maximum);
        EXPECT_EQ(Wallets(), before);
    }
}

TEST_F(SkinShop, ButtonsFollowTheSkinShownNotTheOneBefore) {
    OpenList({{Cards, 20}, {Money, kRich}, {Diamonds, 0}});
    // At level 9 the agent needs more than the 20 cards held, while Sablin at the start needs no
    // more than that. Going from one to the other must therefore swap BuyCards for Upgrade and
    // back.
    Agent().MakeUpgrade(9);
    SkinOf(UpgradableType::Sablin).Unlock();
    Tap("Agent");
    // BuyCards shows but can't be tapped, as there are no diamonds to pay with.
    EXPECT_TRUE(Visible("BuyCards") && !CanTap("BuyCards") && !Visible("Upgrade"));
    Tap("NextSkin");
    EXPECT_TRUE(CanTap("Upgrade") && !Visible("BuyCards"));
    Tap("PreviousSkin");
    EXPECT_FALSE(CanTap("BuyCards"));
    Tap("PreviousSkin");
    EXPECT_TRUE(Shows("ASSASSIN") && Shows("LOCKED"));
    Tap("NextLook");
    EXPECT_TRUE(Visible("LookLock") && Visible("LockedNote") && !Visible("Unlock"));
    Tap("NextSkin");
    EXPECT_FALSE(Visible("LookLock"));
}

TEST_F(SkinShop, TheTabIsMarkedWhileSomethingCanBeBoughtOutright) {
    // One money short of the first upgrade, so that even with enough cards it can't be bought
    // outright.
    OpenList({{Cards, 0}, {Money, kPrice - 1}});
    const Node& mark = *Visible("SkinsTab")->node->Find("#Badge");
    Hold({{Cards, kCards}});
    EXPECT_FALSE(mark.IsActive() || Visible("Ping"));
    // A full set of pieces makes Sablin ready to unlock, which must set the mark while the list
    // stays open.
    SkinOf(UpgradableType::Sablin).AddPuzzles(SkinOf(UpgradableType::Sablin).PiecesRequired());
    EXPECT_TRUE(mark.IsActive() && Visible("Ping"));
}

TEST_F(SkinShop, ADragScrollsTheListOrTurnsTheModel) {
    OpenList({});
    // Begins and ends close together on the list, so a drag taken for a tap would open a skin's
    // details.
    Game().Run("press 0.25 0.3\n drag 0.25 0.27\n release\n wait 1");
    EXPECT_FALSE(Find<PanelSkinInfo>().IsVisible());

    Tap("Agent");
    const Quat start = Previewed().GetNode().Rotation();
    // The wait lets the turn run out, so that the next drag is measured from a model at rest.
    Game().Run("press 0.5 0.4\n drag 0.48 0.4\n drag 0.46 0.4\n release\n wait 3");
    const Quat rest = Previewed().GetNode().Rotation();
    EXPECT_GT(Angle(start, rest), 20.f) << "it coasts on";
    // Five times as far as the drag before, but lower on the screen, where it must leave the model
    // alone.
    Game().Run("press 0.5 0.66\n drag 0.3 0.66\n release\n wait 1");
    EXPECT_LT(Angle(rest, Previewed().GetNode().Rotation()), 0.5f);

    Tap("CloseDetails");
    EXPECT_FALSE(Scenes::FindFirst<SkinScene>());
}

TEST_F(SkinShop, ASkinUnlockedAndSelectedBeforeALevelIsWornInIt) {
    Launch({.level = 7});
    apps::EventsLogger::PushEvent(this);
    Product& sablin = SkinOf(UpgradableType::Sablin);
    // One piece short, so that Unlock has to stay hidden until the last piece is added below.
    sablin.AddPuzzles(sablin.PiecesRequired() - 1);
    Hold({{Cards, kRich}, {Money, kRich}});
    RunSeconds(1.f);
    Tap("SkinShop");
    Tap("Sablin");
    EXPECT_FALSE(Visible("Unlock"));
    Tap("CloseDetails");

    sablin.AddPuzzles(1);
    // The order matters: the details must be open before Unlock can be tapped, the skin is
    // unlocked before it is selected and upgraded, and the details close before the list.
    for (const char* button : {"Sablin", "Unlock", "Select", "Upgrade", "CloseDetails", "CloseSkins"}) {
        Tap(button);
    }
    EXPECT_THAT(_events, ::testing::IsSupersetOf(
                             {"UI:Skin:Unlock:Sablin", "UI:Skin:Select:Sablin:1", "UI:Skin:Upgrade:Sablin:1"}));
    EXPECT_EQ(Player().GetComponentInChildren<Skin>()->SkinType, UpgradableType::Sablin);
    // The details were opened and closed twice, yet the visit as a whole counts once.
    EXPECT_EQ(CountEvents("SkinPanel completed"), 1);
    EXPECT_TRUE(CanTap("SkinShop"));
    Start();
    EXPECT_FALSE(Visible("SkinShop"));
}

} // namespace
} // namespace quietus
