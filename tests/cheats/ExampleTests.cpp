/*
 * Runs the example scene twice over: once by calling the example components directly, and once by
 * tapping the buttons that a person would use. Both ways go through the same steps for boxes,
 * pieces, skins and ads, and the results are read from the wallet, the store or the texts on
 * screen. The steps within a test build on one another, so their order matters.
 */
#include "economy/store/IStore.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "examples/EconomyExamples.h"
#include "examples/ExampleScript.h"
#include "platform/ui/controls/InputField.h"
#include "services/ads/ADSManager.h"
#include "support/game/GameplayTest.h"
#include "support/game/Seen.h"
#include "support/game/SentEvents.h"

namespace quietus {
namespace {

class Examples : public GameplayTest {
protected:
    void SetUp() override {
        PlaytestOptions options;
        options.game.firstScene = "Examples";
        Launch(std::move(options));
        RunSeconds(0.5f);
    }
};

TEST_F(Examples, DriveTheEconomy) {
    // Printing must claim nothing, which is why the balance is still 0 afterwards.
    Find<BoxExample>().PrintAll();
    EXPECT_EQ(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money), 0);
    Find<BoxExample>().ClaimAll();
    Find<BoxExample>().ClaimOneByOne();
    EXPECT_GT(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money), 0);

    const BoxSlotExample& slot = Find<BoxSlotExample>();
    slot.AddNewBox();
    slot.AddNewBox();
    // Of the two boxes only the first is ready. Opening it leaves one that still has to wait, so a
    // second call throws, and DecreaseTime then makes that last box ready without opening it.
    slot.OpenBox();
    EXPECT_THAT([&] { slot.OpenBox(); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr("no box ready")));
    slot.DecreaseTime();
    RunFrames();
    EXPECT_EQ(slot.TotalBoxes(), 1);
    EXPECT_TRUE(slot.BoxReadyToOpen());

    const RewardablePieceExample& pieces = Find<RewardablePieceExample>();
    const int capacity = pieces.Capacity();
    pieces.Claim();
    RunFrames();
    // Only a change is checked, not its direction or size.
    EXPECT_NE(pieces.Capacity(), capacity);

    // Skins have no curves of the names that the store example reads, so it upgrades none.
    const Product& last = *StoreExtension::SkinStore().Products().back();
    // Read before the upgrade. The store example selects the last skin, and the card example then
    // upgrades that selected product, so the same one must rise by exactly one level.
    const int level = last.GetUpgradeable()->Level();
    Find<StoreExample>().TestSelectProduct();
    EXPECT_EQ(last.State(), ProductState::Selected);
    Find<CardExample>().MakeUpgrade();
    EXPECT_EQ(last.GetUpgradeable()->Level(), level + 1);
}

TEST_F(Examples, DriveTheAds) {
    ExampleScript& script = Find<ExampleScript>();
    script.ShowRewardedVideo();
    // The ad has to play for a while before its AdContinue button can be tapped, and the outcome
    // is written only after it closes.
    Game().Run("wait 6\ntap AdContinue\nwait 1");
    EXPECT_THAT(script.inputField->GetText(), ::testing::EndsWith("RewardedVideo"));
    script.SendEvent();
    script.OnClickRemoveAds();
    EXPECT_FALSE(script.NoAdsButton->IsActive());
}

TEST_F(Examples, EveryButtonStartsItsAction) {
    const auto money = [] { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); };
    // Created before the first tap, as it has to be there when the events are sent.
    const SentEvents sent;

    Game().Tap("HideBanner");
    EXPECT_FALSE(IsSeen("HouseBanner"));
    Game().Tap("ShowBanner");
    EXPECT_TRUE(IsSeen("HouseBanner"));
    Game().Run("tap RewardedVideo\nwait 6\ntap AdContinue\nwait 1");
    EXPECT_EQ(SeenText("Outcome"), "OnClosedRewardedVideo");
    Game().Tap("Interstitial");
    RunSeconds(1.f);
    EXPECT_EQ(SeenText("Outcome"), "OnClosedInterstitial"); // none is due this soon after the launch
    // The outcome text is an input field, so typing adds to what it holds: "OnClosedInterstitial"
    // becomes "OnClosedInterstitialTapped", and that is sent as an event name.
    Game().Run("tap Outcome\ntype Tapped\ntap SendText\ntap SendEvent");
    EXPECT_THAT(sent.names, ::testing::IsSupersetOf({"OnClosedInterstitialTapped", "Hello"}));
    Game().Tap("NoAds");
    EXPECT_TRUE(apps::ADSManager::IsNoAds());
    // Buying out of ads must remove both the offer and the banner that was showing until then.
    EXPECT_FALSE(IsSeen("NoAds") || IsSeen("HouseBanner"));

    Game().Tap("PrintAll");
    EXPECT_EQ(money(), 0);
    Game().Tap("ClaimAll");
    // Kept apart because ClaimOneByOne must add to the balance that ClaimAll has already raised.
    const int afterOneBox = money();
    EXPECT_GT(afterOneBox, 0);
    Game().Tap("ClaimOneByOne");
    EXPECT_GT(money(), afterOneBox);

    Game().Tap("AddNewBox");
    Game().Tap("AddNewBox");
    // The readout follows the same path as the direct calls: 2 boxes with one ready, then 1 that
    // is not ready, then 1 that is.
    EXPECT_THAT(SeenText("SlotReadOut"), ::testing::StartsWith("2 waiting  ·  ready"));
    Game().Tap("OpenBox");
    EXPECT_THAT(SeenText("SlotReadOut"), ::testing::StartsWith("1 waiting  ·  not ready"));
    Game().Tap("OpenBox");
    // Behind a button the exception does not reach the test; it ends up among the logged errors,
    // where exactly one is expected.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("has no box ready to open")));
    Game().Tap("DecreaseTime");
    EXPECT_THAT(SeenText("SlotReadOut"), ::testing::StartsWith("1 waiting  ·  ready"));

    const std::string pieces = SeenText("PiecesReadOut");
    Game().Tap("ClaimPieces");
    EXPECT_NE(SeenText("PiecesReadOut"), pieces);
    const Product& last = *StoreExtension::SkinStore().Products().back();
    const int level = last.GetUpgradeable()->Level();
    Game().Tap("SelectProduct");
    EXPECT_EQ(last.State(), ProductState::Selected);
    Game().Tap("Upgrade");
    EXPECT_EQ(last.GetUpgradeable()->Level(), level + 1);
}

} // namespace
} // namespace quietus
