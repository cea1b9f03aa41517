#include "economy/store/IStore.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "examples/EconomyExamples.h"
#include "examples/ExampleScript.h"
#include "platform/ui/controls/InputField.h"
#include "support/game/GameplayTest.h"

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
    Find<BoxExample>().PrintAll();
    EXPECT_EQ(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money), 0);
    Find<BoxExample>().ClaimAll();
    Find<BoxExample>().ClaimOneByOne();
    EXPECT_GT(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money), 0);

    const BoxSlotExample& slot = Find<BoxSlotExample>();
    slot.AddNewBox();
    slot.AddNewBox();
    slot.OpenBox();
    EXPECT_THROW(slot.OpenBox(), std::logic_error);
    slot.DecreaseTime();
    RunFrames();
    EXPECT_EQ(slot.TotalBoxes(), 1);
    EXPECT_TRUE(slot.BoxReadyToOpen());

    const RewardablePieceExample& pieces = Find<RewardablePieceExample>();
    const int capacity = pieces.Capacity();
    pieces.Claim();
    RunFrames();
    EXPECT_NE(pieces.Capacity(), capacity);

    // Skins have no curves of the names that the store example reads, so it upgrades none.
    const Product& last = *StoreExtension::SkinStore().Products().back();
    const int level = last.GetUpgradeable()->Level();
    Find<StoreExample>().TestSelectProduct();
    EXPECT_EQ(last.State(), ProductState::Selected);
    Find<CardExample>().MakeUpgrade();
    EXPECT_EQ(last.GetUpgradeable()->Level(), level + 1);
}

TEST_F(Examples, DriveTheAds) {
    ExampleScript& script = Find<ExampleScript>();
    script.ShowRewardedVideo();
    Game().Run("wait 6\ntap AdContinue\nwait 1");
    EXPECT_THAT(script.inputField->GetText(), ::testing::EndsWith("RewardedVideo"));
    script.SendEvent();
    script.OnClickRemoveAds();
    EXPECT_FALSE(script.NoAdsButton->IsActive());
}

} // namespace
} // namespace quietus
