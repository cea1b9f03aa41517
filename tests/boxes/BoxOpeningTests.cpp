/*
 * Opens boxes from the menu and checks three sums against each other: what the cards show, what
 * the final list shows and what the wallets gained. The helpers cover the usual path, from a box
 * tapped in its row, through its cards or the skip button, to the list and its spins. Other tests
 * interrupt that path with a scene change, a skip at an awkward frame, a missing model or a
 * relaunch. OpenMenu has to come first, since it launches the game and starts the recording of
 * events.
 */
#include "boxes/BoxScreensTest.h"
#include "flow/config/LootboxDataContainer.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/content/Content.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Halt.h"
#include "platform/storage/Preferences.h"
#include "support/WithoutKind.h"
#include "ui/meta/boxes/BoxOpenPanel.h"
#include "ui/meta/boxes/RewardFullIcon.h"
#include "ui/meta/boxes/WorldBoxController.h"
#include "ui/meta/preview/OpenBoxScene.h"
#include "ui/screens/tutorial/FingerTutorial.h"

#include <fstream>

namespace quietus {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr Vec2 kOnTheBox{0.5f, 0.62f};

class BoxOpening : public BoxScreensTest {
protected:
    // The row's button carries the enum name of its box type, so one name serves both to add the
    // box and to find its button.
    void OpenFromRow(BoxType type) {
        Service<BoxesInterlayer>().AddBox(type);
        TapWhenOffered(EnumName(type));
        ASSERT_TRUE(Find<BoxOpenPanel>().IsVisible());
    }

    // Taps the box open and adds up what its cards show, until the list offers to go on. `onFirstCard` runs once the
    // first card is out.
    Amounts RevealEveryCard(Amounts byCards, std::function<void()> onFirstCard = nullptr) {
        // A card stays on screen over several taps, so the last one seen is remembered and its
        // amount is added once. This relies on cards coming out one at a time.
        Ref<RewardFullIcon> lastCard;
        for (int taps = 0; !CanTap("Continue"); ++taps) {
            // The limit turns a list that never comes into a failed test instead of an endless
            // loop.
            if (taps == 600) {
                ADD_FAILURE() << "the list never came";
                break;
            }
            Game().Tap(kOnTheBox);
            for (const Ref<RewardFullIcon>& card : Scenes::FindAll<RewardFullIcon>()) {
                // The exchange stores the new card and compares the old one in a single step. The
                // same card on the next tap compares equal and is passed over.
                if (std::exchange(lastCard, card) != card) {
                    AddShown(byCards, *card->GetNode().Find("#Icon"), *card->GetNode().Find("#Count"));
                    if (onFirstCard) {
                        // The callback is emptied before it runs, so it cannot run again for a
                        // later card. The card's amount has already been added by then, because
                        // the callback may load another scene.
                        std::exchange(onFirstCard, nullptr)();
                    }
                }
            }
        }
        return byCards;
    }

    void SkipToList() {
        Game().Tap(kOnTheBox);
        TapWhenOffered("Skip");
    }

    // The keys are deleted and the box is added inside `prepare`, after the launch but before the
    // menu loads, so the menu finds both tutorials unpassed and one box waiting.
    void StartTutorial() {
        OpenMenu([] {
            Preferences::DeleteKey(PrefsContainer::BOXES_TUTORIAL_PASSED);
            Preferences::DeleteKey(PrefsContainer::UPGRADE_TUTORIAL_PASSED);
            Service<BoxesInterlayer>().AddBox(BoxType::BoxNinja);
        });
    }
};

TEST_F(BoxOpening, CardsAndListShowExactlyWhatWasPaidHoweverFastOneTaps) {
    OpenMenu();
    for (const BoxType type : {BoxType::BoxSlotSmall, BoxType::BoxSlotBig, BoxType::BoxGreen, BoxType::BoxKing}) {
        SCOPED_TRACE(EnumName(type));
        const Amounts before = Wallets();
        OpenFromRow(type);

        const Amounts byCards = RevealEveryCard(before);
        // Guards the checks below: a box that paid nothing would make all the sums agree without
        // proving anything.
        EXPECT_NE(Wallets(), before);
        EXPECT_EQ(Wallets(), byCards);
        EXPECT_EQ(Wallets(), PlusShown(before));

        Game().Tap("Continue"); // before the list is even done
        RunSeconds(3.f);
        EXPECT_FALSE(Find<BoxOpenPanel>().IsVisible());
        EXPECT_EQ(Wallets(), byCards);
    }
    EXPECT_THAT(_events, IsSupersetOf({"BoxPanel started", "BoxPanel completed"}));
}

TEST_F(BoxOpening, AnOpeningThatOutlastsItsSceneGoesOnInTheNextAndPaysOnce) {
    OpenMenu();
    const Amounts before = Wallets();
    OpenFromRow(BoxType::BoxKing);
    // The scene changes while the first card is out, and the same loop then goes on tapping in the
    // new scene. A second payment there would lift the wallets above the sum of the cards.
    const Amounts byCards = RevealEveryCard(before, [this] {
        GameScenes::LoadMainSceneAsync();
        Game().Run("until scene Gameplay");
    });
    EXPECT_EQ(Wallets(), byCards);
    EXPECT_EQ(Wallets(), PlusShown(before));

    Game().Tap("Continue");
    RunSeconds(3.f);
    EXPECT_FALSE(Find<BoxOpenPanel>().IsVisible());
    // Inactive scenes are searched too, so a studio that was merely hidden also fails the test.
    EXPECT_THAT(Scenes::FindAll<OpenBoxScene>(Search::IncludeInactive), IsEmpty());
    EXPECT_EQ(Wallets(), byCards);
}

TEST_F(BoxOpening, SkippingAtAnyMomentLeavesTheWholeListAndNothingOfTheShow) {
    OpenMenu();
    for (int frames = 36; frames < 48; ++frames) { // around the moment that the first card comes out
        // Read again on each pass, because the boxes opened earlier in the loop have already been
        // paid.
        const Amounts before = Wallets();
        Service<BoxesInterlayer>().OpenBoxWithoutTimerUpdate(BoxType::BoxKing, false);
        Box::OfType(BoxType::BoxKing).GenerateRewards(); // overwrites the box's own list
        RunFrames(2);
        Game().Tap(kOnTheBox);
        RunFrames(frames);
        Game().Tap("Skip");
        RunSeconds(0.5f);
        EXPECT_THAT(Scenes::FindAll<RewardFullIcon>(), IsEmpty());
        EXPECT_THAT(Scenes::FindAll<OpenBoxScene>(), IsEmpty());
        EXPECT_EQ(Wallets(), PlusShown(before));
        Game().Tap("Continue");
    }
}

TEST_F(BoxOpening, EachSpinCostsItsPriceAndPaysATileThatWasNotYetWon) {
    OpenMenu();
    // The video pays for one spin and the loop for the rest. With four tiles that is three spins
    // at 40, which uses up exactly these 120 Diamonds.
    GiveDiamonds(120);
    Amounts paid = Wallets();
    OpenFromRow(BoxType::BoxGreen);
    SkipToList();

    WatchVideo("AdsSpin");
    const int tiles = Find<BoxOpenPanel>().GetNode().Find("#Spin/Row")->ChildCount();
    for (int spin = 1; spin < tiles; ++spin) {
        TapWhenOffered("DiamondsSpin");
        paid[CurrencyType::Diamonds] -= 40;
        Game().Run("tap 0.73 0.74\n tap 0.5 0.84"); // where the spin and close buttons were
    }
    ASSERT_TRUE(RunUntil([] { return CanTap("Continue"); }));
    RunSeconds(1.f);
    EXPECT_FALSE(Visible("AdsSpin") || Visible("DiamondsSpin"));
    // `paid` was read before the box was opened, so the list and the ticked tiles are both added
    // here. A tile won twice would be paid twice but ticked once, and the sums would differ.
    EXPECT_EQ(Wallets(), PlusShown(paid));
    EXPECT_THAT(_events, IsSupersetOf({"UI:Spin:Rolling:AdsSpin:1", "UI:Spin:Rolling:DiamondsSpin:2"}));
}

TEST_F(BoxOpening, TheDiamondSpinFollowsTheWallet) {
    OpenMenu();
    // Brings the wallet to exactly 39 whatever it held: from 10 it adds 29, from 50 it adds -11.
    // That is one short of the spin's price of 40.
    GiveDiamonds(39 - Wallets()[CurrencyType::Diamonds]);
    OpenFromRow(BoxType::BoxGreen); // holds no diamonds
    SkipToList();
    // Waits for the video's button first, so that the missing diamond spin is due to its price and
    // not to a list that is still running.
    ASSERT_TRUE(RunUntil([] { return CanTap("AdsSpin"); }));
    EXPECT_FALSE(CanTap("DiamondsSpin"));
    GiveDiamonds(1);
    EXPECT_TRUE(CanTap("DiamondsSpin"));
}

TEST_F(BoxOpening, OffersNoSpinWithoutTiles) {
    OpenMenu(EmptySpinTable);
    OpenFromRow(BoxType::BoxGreen);
    SkipToList();
    // Long enough for a late spin button to appear, since its absence right after the skip would
    // prove little.
    RunSeconds(4.f);
    EXPECT_FALSE(Visible("AdsSpin") || Visible("DiamondsSpin") || Visible("Spin"));
    EXPECT_TRUE(CanTap("Continue"));
}

TEST_F(BoxOpening, ABoxThatHasNoModelHaltsTheGameByTheModelsFileAndFieldAsItOpens) {
    GameDefinition game = QuietusGame();
    // The game's own hook is copied into the lambda before it is replaced, and is called last,
    // when the altered models are already in Content.
    game.beforeFirstScene = [gamesOwn = game.beforeFirstScene] {
        std::ifstream file(Content::PathOf("configs/Lootboxes.json"));
        Json models = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        EraseKind(models, {"map"}, "Type", "BoxGreen");
        Content::Add("configs/Lootboxes", models);
        gamesOwn();
    };
    OpenMenu([] {}, std::move(game));
    Service<BoxesInterlayer>().AddBox(BoxType::BoxGreen);
    TapWhenOffered("BoxGreen");
    const std::string reason = "configs/Lootboxes.json: map: it holds no entry whose Type is BoxGreen";
    EXPECT_THAT(Halt::Reason(), HasSubstr(reason));
    // ElementsAre with one matcher demands exactly one error, so the halt must not be reported
    // twice or set off others.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
}

TEST_F(BoxOpening, EveryKindOfBoxShowsOneRewardForEachOpeningBeforeTheNextTapCounts) {
    OpenMenu();
    for (const BoxType type : {BoxType::BoxSlotSmall, BoxType::BoxSlotBig, BoxType::BoxGreen, BoxType::BoxNinja,
                               BoxType::BoxKing, BoxType::StealthBox}) {
        // Works on the model alone, without the panel, so the timing checked here belongs to the
        // animation.
        const auto box = Content::Load<LootboxDataContainer>("configs/Lootboxes")->GetLootboxOfType(type).Instantiate();
        int shown = 0;
        box->OnBoxShowedReward.Connect(this, [&] { ++shown; });
        box->PlayLongOpenAnimation();
        RunSeconds(1.1f);
        // The long opening must show its reward within 1.1 seconds and the quick one within 0.4.
        // The further 3 seconds catch a reward that is signalled twice.
        EXPECT_EQ(shown, 1);
        box->PlayQuickOpenAnimation();
        RunSeconds(0.4f);
        EXPECT_EQ(shown, 2);
        RunSeconds(3.f);
        EXPECT_EQ(shown, 2);
        // The handler refers to `shown`, which ends with this pass, so the box is destroyed first.
        box->GetNode().DestroyNow();
    }
}

TEST_F(BoxOpening, TheTutorialsBoxCanBeLeftOnlyByItsFinger) {
    StartTutorial();
    Game().Tap("BoxNinja");
    ASSERT_TRUE(Find<BoxOpenPanel>().IsVisible());
    RunFrames(2);
    SkipToList();
    ASSERT_TRUE(RunUntil([] { return Visible("Continue").has_value(); }));
    EXPECT_TRUE(FingerTutorial::IsTutorialActive());
    RunSeconds(1.f);
    EXPECT_FALSE(Visible("Spin"));

    Game().Tap("Continue");
    RunSeconds(1.f);
    EXPECT_FALSE(Find<BoxOpenPanel>().IsVisible());
    EXPECT_TRUE(FingerTutorial::IsTurnOnUpgradeTutorial() && FingerTutorial::IsTutorialActive());
    EXPECT_THAT(_events, IsSupersetOf({"UI:MenuTutorial:Id:1", "UI:MenuTutorial:Id:2"}));
    // A box opened in the tutorial sends the tutorial's own events and must not count as an
    // ordinary opening.
    EXPECT_THAT(_events, Not(Contains("BoxPanel started")));
}

TEST_F(BoxOpening, TheTutorialPaysOnceAndGoesOnWhereverItWasQuit) {
    // Each pass replays a longer beginning of this list and then quits. The first step does
    // nothing, which covers quitting before the box is touched.
    const std::vector<std::string> steps{"wait 0", "tap BoxNinja", "wait 0.2\n tap 0.5 0.6\n wait 1",
                                         "tap Skip\n wait 3", "tap Continue"};
    for (std::size_t played = 1; played <= steps.size(); ++played) {
        SCOPED_TRACE(steps[played - 1]);
        StartTutorial();
        for (std::size_t i = 0; i < played; ++i) {
            Game().Run(steps[i]);
        }
        // Read before the relaunch, so a reward that was still owed when the game quit and was
        // paid on return would show as a difference.
        const Amounts atQuit = Wallets();
        Game().Run("relaunch\n until panel PanelMenu\n wait 2");

        // The second step taps the box, so from two steps on it is already spent. After three
        // steps, for example, no BoxNinja is left and the upgrade tutorial is on, though the list
        // was never reached.
        const bool wasOpened = played > 1;
        EXPECT_EQ(Wallets(), atQuit);
        EXPECT_EQ(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::BoxNinja), wasOpened ? 0 : 1);
        EXPECT_EQ(FingerTutorial::IsTurnOnUpgradeTutorial(), wasOpened);
        EXPECT_TRUE(FingerTutorial::IsTutorialActive());
    }
}

} // namespace
} // namespace quietus
