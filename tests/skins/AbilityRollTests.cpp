/*
 * Plays the ability panel in the running game and checks which cards can be taken, what they cost
 * and when the panel closes. OpenRoll starts a level with a known balance. The tests then tap
 * buttons, watch videos or call a Slot directly, and judge by the balance, the visible nodes and
 * the counted events. Waiting matters: half a second is still in mid-roll, while two seconds more
 * let the cards settle.
 */
#include "flow/progress/PrefsContainer.h"
#include "platform/storage/Preferences.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "skins/SkinScreensTest.h"
#include "ui/meta/abilities/AbilitiesPanel.h"
#include "ui/meta/abilities/Slot.h"

namespace quietus {
namespace {

class AbilityRoll : public SkinScreensTest {
protected:
    static constexpr int kFreeLevel = 3;
    static constexpr int kPaidLevel = 12;
    static constexpr int kPlenty = 1000;

    void OpenRoll(int level) {
        Launch({.level = level});
        // The fixture is itself the listener and is pushed after the launch, so events sent while
        // launching do not reach it.
        apps::EventsLogger::PushEvent(this);
        Hold({{CurrencyType::Likes, kPlenty}});
    }

    static bool IsOpen() { return Find<AbilitiesPanel>().IsVisible(); }
    static int PriceOn(std::size_t card) {
        // Reads the price from the card's label, so the tests hold whatever the abilities cost.
        return std::stoi(Find<Slot>(card).GetNode().Find("#Buy/Label")->GetComponent<Text>()->GetText());
    }
};

TEST_F(AbilityRoll, AFreeTakeInMidRollEndsItAndSpendsTheOffer) {
    OpenRoll(kFreeLevel);
    TapWhenOffered("Free");
    EXPECT_FALSE(Visible("Buy")) << "the cards should still be rolling";
    // The offer is already marked as used while the cards roll, before one is taken.
    EXPECT_EQ(Preferences::GetInt(PrefsContainer::IS_SHOWED_ABILITIES_FOR_FREE), 1);

    Game().Tap("LeftCard/Buttons/Free");
    RunSeconds(2.f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CountEvents("Ability:FreeActivation:"), 1);
    EXPECT_EQ(Balance(CurrencyType::Likes), kPlenty);
    Game().Run("relaunch\n until panel PanelGameplayMenu\n wait 2");
    EXPECT_FALSE(IsOpen());
}

TEST_F(AbilityRoll, EachCardIsTakenOnceAndTheThirdTakeCloses) {
    OpenRoll(kPaidLevel);
    RunSeconds(0.5f);
    // Called directly, as the card cannot be bought by a tap while it rolls.
    Find<Slot>(0).TryBuy();
    EXPECT_EQ(Balance(CurrencyType::Likes), kPlenty) << "nothing sells in mid-roll";

    RunSeconds(2.f);
    Tap("LeftCard/Buttons/Buy");
    // Both calls go to a card already sold and must do nothing: a second sale would lower the
    // balance or raise the counts below.
    Find<Slot>(0).TryBuy();
    Find<Slot>(0).GetForFree();
    Tap("MiddleCard/Buttons/Buy");
    EXPECT_EQ(Balance(CurrencyType::Likes), kPlenty - PriceOn(0) - PriceOn(1));
    EXPECT_TRUE(IsOpen());

    // The third take, after two for likes. It closes the panel, which is reported once.
    WatchVideo("Watch");
    RunSeconds(1.f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CountEvents("Ability:BuyByMoney:"), 2);
    EXPECT_EQ(CountEvents("Ability:BuyByReward:"), 1);
    EXPECT_EQ(CountEvents("AbilityPanel completed"), 1);
}

TEST_F(AbilityRoll, TheVideoCardStaysOpenUntilAVideoIsWatchedThrough) {
    OpenRoll(kPaidLevel);
    // No video to show, a video that fails, and one closed after a second. None of them may count
    // as a purchase.
    for (const char* attempt : {"ads empty\n wait 3\n tap Watch", "ads fail\n wait 20\n tap Watch",
                                "ads fill\n wait 20\n tap Watch\n wait 1\n tap AdClose"}) {
        Game().Run(attempt);
        RunSeconds(2.f);
        EXPECT_EQ(CountEvents("Ability:BuyBy"), 0) << attempt;
    }
    WatchVideo("Watch");
    RunSeconds(1.f);
    EXPECT_EQ(CountEvents("Ability:BuyByReward:"), 1);
}

TEST_F(AbilityRoll, AVideoPaysForACardThatWasOutOfReach) {
    OpenRoll(kPaidLevel);
    // Replaces the balance that OpenRoll gave, so the first tap on Buy has nothing to pay with.
    Hold({{CurrencyType::Likes, 0}});
    RunSeconds(3.f);
    Tap("MiddleCard/Buttons/Buy");
    EXPECT_EQ(CountEvents("Ability:BuyBy"), 0);

    WatchVideo("MoreLikes");
    RunSeconds(1.f);
    EXPECT_FALSE(Visible("MoreLikes"));
    Tap("MiddleCard/Buttons/Buy");
    // The video adds 200 likes to a balance of 0, and the card is then paid for at its normal
    // price.
    EXPECT_EQ(Balance(CurrencyType::Likes), 200 - PriceOn(1));
}

TEST_F(AbilityRoll, ABadlyHurtPlayerIsOfferedHealsWithNoRoll) {
    OpenRoll(kPaidLevel + 2);
    // Saved before the main scene is loaded again, so that the panel opens for a player with
    // little health left.
    Service<AbilitiesSystem>().SavePlayerHealth(10.f);
    GameScenes::LoadMainSceneAsync();
    Game().Run("until panel AbilitiesPanel\n wait 2");
    EXPECT_FALSE(Visible("RightCard"));
    EXPECT_EQ(CountEvents("Ability:ShowBy"), 0);

    Tap("LeftCard/Buttons/Buy");
    EXPECT_EQ(Player().GetCurrentHealthPercentage(), 1.f);
    WatchVideo("Watch");
    RunSeconds(1.f);
    EXPECT_GT(Player().GetCurrentArmor(), 0.f);
    Tap("MiddleCard/Buttons/Buy");
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace quietus
