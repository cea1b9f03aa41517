/*
 * Checks how the menu moves between its screens and what may be touched while it moves. Tests of a
 * slide tap or look before the screen has settled, then run on and look again at what is left. The
 * environment slide is reached by winning a level and loading the menu, and its tests look at the
 * rows, the points and the blocker that holds off taps.
 */
#include "flow/progress/ILevelsData.h"
#include "flow/scenes/GameScenes.h"
#include "menus/MenuTest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/game/Seen.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/home/PanelMenu.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/menu/EnvironmentDataPanel.h"
#include "ui/screens/menu/LevelsMapController.h"
#include "ui/screens/menu/MissionsCounter.h"
#include "ui/screens/shop/PanelShop.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

using ::testing::ElementsAre;

class MenuNavigation : public MenuTest {
protected:
    // Wins that level, the last of an environment, and returns to the menu.
    void StartSlideAfter(int level) {
        Launch({.level = level});
        Service<ILevelsData>().LevelCompleted();
        GameScenes::LoadMenuSceneAsync();
        // Only 0.2 seconds, so the callers get the menu with the slide still running.
        Game().Run("until scene Menu\nwait 0.2");
    }

    // Goes from the text of the point at that index to the Face beside it, whose tint tells the
    // state of the mission.
    static Color MissionColor(int index) {
        return Find<MissionsCounter>()
            .GetLayout()
            ->GetComponentsInChildren<Text>()
            .at(index)
            ->GetNode()
            .Find("../Face")
            ->GetComponent<Image>()
            ->Tint();
    }
};

TEST_F(MenuNavigation, AScreenThatIsSlidingAwayTakesNoTap) {
    LaunchMenu();
    // No wait stands between HomeTab and the two taps by position, so they land while the skins
    // are still leaving. Anything they opened would cover the home screen.
    Game().Run("tap SkinsTab\n wait 1\n tap HomeTab\n tap 0.1 0.3\n tap 0.1 0.3\n wait 1");
    EXPECT_TRUE(Find<PanelMenu>().IsVisible());
    EXPECT_TRUE(IsShown("Start"));
}

TEST_F(MenuNavigation, ScreensSlideInFromTheSideOfTheirTabAndLockedTabsDoNothing) {
    LaunchMenu();
    // Tapped through Game(), without the half second that Tap adds, so the position below is read
    // in mid-slide. The shop comes from the left, hence the negative x.
    Game().Tap("ShopTab");
    EXPECT_LT(Find<PanelShop>().GetNode().LocalPosition().x, 0.f);
    RunSeconds(1.f);
    const auto& tabs = Find<ButtonsLayout>().Buttons;
    // The chosen tab is a quarter wider than 216, that is 270, and the third tab then sits at
    // 550.8.
    EXPECT_NEAR(RectTransform::Of(tabs[0]->GetNode()).Width(), 216.f * 1.25f, 1.f);
    EXPECT_NEAR(RectTransform::Of(tabs[2]->GetNode()).AnchoredPosition().x, 216.f * 2.55f, 1.f);

    Tap("MissionsTab");
    Tap("MapTab");
    EXPECT_TRUE(Find<PanelShop>().IsVisible());

    Game().Tap("HomeTab");
    // Home comes from the right, and the shop already counts as not visible while home is still
    // moving.
    EXPECT_GT(Find<PanelMenu>().GetNode().LocalPosition().x, 0.f);
    EXPECT_FALSE(Find<PanelShop>().IsVisible());
}

TEST_F(MenuNavigation, TheBackKeyLeavesOneScreenAtATime) {
    // Takes the exits from the topmost down. Each must be tappable before its Escape and not
    // after, so a key press that closed two screens at once would fail at the next exit.
    const auto expectWayBack = [this](std::initializer_list<const char*> exits) {
        for (const char* exit : exits) {
            EXPECT_TRUE(IsTappable(exit)) << exit;
            Game().Run("key Escape\nwait 1");
            EXPECT_FALSE(IsTappable(exit)) << exit;
        }
    };
    LaunchMenu();
    SetBalance(CurrencyType::Diamonds, 500);
    Tap("SettingsButton");
    expectWayBack({"Close"});
    Game().Run("tap SkinsTab\nwait 1\ntap Agent\nwait 1\ntap BuyCards\nwait 1");
    expectWayBack({"Exchange/Top/Window/Close", "CloseDetails"});
    // The same way as before, but confirmed this time. The 500 diamonds set above pay for the
    // exchange, and the pack window then lies over the details.
    Game().Run("tap Agent\nwait 1\ntap BuyCards\nwait 1\ntap Confirm\nwait 2");
    expectWayBack({"FreePack/Top/Window/Close", "CloseDetails"});

    Game().Run("tap HomeTab\nwait 1\ntap Start\nuntil panel PanelGameplayMenu\nwait 2\ntap OpenStore\nwait 1");
    expectWayBack({"CloseStore"});
    Game().Run("tap SkinShop\nwait 1\ntap Agent\nwait 1");
    expectWayBack({"CloseDetails", "CloseSkins"});
    Tap("PauseButton");
    expectWayBack({"Continue"});
    Service<MetaCanvas>().ShowRateUsPanel({});
    RunSeconds(1.f);
    expectWayBack({"RateUs/Top/Window/Close"});
}

TEST_F(MenuNavigation, ACardTouchedAsItsListSlidesAwayOpensNothing) {
    LaunchMenu();
    Tap("SkinsTab");
    // The touch follows HomeTab at once, at a place where the list still is. Details opened by it
    // would lie over Start.
    Game().Run("tap HomeTab\ntap 0.15 0.25\nwait 1");
    EXPECT_TRUE(IsTappable("Start"));
}

TEST_F(MenuNavigation, ANewEnvironmentSlidesInAndLeavesOnePictureAndOneRow) {
    StartSlideAfter(20);
    // During the slide both rows exist, the arriving one first in the hierarchy. Once it is over,
    // only that first row may be left.
    EXPECT_THAT(TextsUnder(Find<EnvironmentDataPanel>()),
                ElementsAre("MANSION", "5", "6", "7", "8", "NIGHT CLUB", "1", "2", "3", "4"));
    EXPECT_TRUE(IsShown("Blocker"));
    RunSeconds(1.5f);
    EXPECT_THAT(TextsUnder(Find<EnvironmentDataPanel>()), ElementsAre("MANSION", "5", "6", "7", "8"));
    EXPECT_EQ(Find<EnvironmentDataPanel>().GetNode().Find("Pictures")->ChildCount(), 1);
    EXPECT_FALSE(IsShown("Blocker"));
}

// The slide and a finger each hold the blocker while they last, and neither lifts it from under the other.
TEST_F(MenuNavigation, TheBlockerStaysUntilTheSlideAndTheFingerHaveBothLetGo) {
    for (const bool isFingerFirstToGo : {true, false}) {
        SCOPED_TRACE(isFingerFirstToGo ? "the finger goes first" : "the slide ends first");
        StartSlideAfter(20);
        Node& home = Find<ButtonsLayout>().Buttons.at(ButtonsLayout::kHomeTab)->GetNode();
        FingerTutorial::ActivateTutorial(home.GetComponent<Image>(), home, {});
        // Releases one of the two holders: either the finger at once, with the slide still going,
        // or the slide by letting its time run out.
        if (isFingerFirstToGo) {
            FingerTutorial::DeactivateTutorial();
        } else {
            RunSeconds(1.5f);
        }
        // With the finger gone first, this tap ends about 0.7 seconds into the slide (0.2 from the
        // start and 0.5 here), which must still be blocked.
        Tap("ShopTab");
        EXPECT_TRUE(IsShown("Blocker"));
        EXPECT_FALSE(Find<PanelShop>().IsVisible());

        // Releases whichever holder is left, so in the first round the finger is put away a second
        // time, which must do no harm.
        FingerTutorial::DeactivateTutorial();
        RunSeconds(1.5f);
        EXPECT_FALSE(IsShown("Blocker"));
        Tap("ShopTab");
        EXPECT_TRUE(Find<PanelShop>().IsVisible());
    }
}

TEST_F(MenuNavigation, TheSecondCycleSlidesInFromTheLastEnvironmentAndStartsAtItsFirstPoint) {
    StartSlideAfter(60);
    EXPECT_THAT(TextsUnder(Find<EnvironmentDataPanel>()),
                ElementsAre("NIGHT CLUB", "13", "14", "15", "BUILDING SITE", "9", "10", "11", "12"));
    // One tint for the first point and another shared by the next two: the player stands at the
    // first, with the others still ahead.
    EXPECT_NE(MissionColor(0), MissionColor(1));
    EXPECT_EQ(MissionColor(1), MissionColor(2));
}

TEST_F(MenuNavigation, ASlideCutShortReleasesTheScreen) {
    StartSlideAfter(20);
    // Switching the panel off in mid-slide must lift the blocker at once, as the slide cannot run
    // to its end. Switched on again, the panel has to show one counter, at its resting place.
    Find<PanelMenu>().GetNode().SetActive(false);
    EXPECT_FALSE(IsShown("Blocker"));
    Find<PanelMenu>().GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Scenes::FindAll<MissionsCounter>().size(), 1U);
    EXPECT_EQ(RectTransform::Of(Find<MissionsCounter>().GetNode()).AnchoredPosition().x, 0.f);
}

TEST_F(MenuNavigation, TheLevelsMapMarksProgressAndStaysHiddenAfterAQuickStart) {
    Launch({.level = 2});
    RunSeconds(1.f);
    const auto color = [](int level) { return Find<LevelmapPoint>(level).Background->Tint(); };
    LevelsMapController& map = Find<LevelsMapController>();
    EXPECT_THAT(TextsUnder(map), ElementsAre("MISSION 1"));
    // At level 2 the points have three looks: 0 is passed, 1 is current, 2 and 3 are both ahead.
    EXPECT_NE(color(0), color(1));
    EXPECT_NE(color(1), color(2));
    EXPECT_EQ(color(2), color(3));

    const Color passed = color(0);
    map.Show(/*instantly=*/true, /*isShowLosingProgress=*/true);
    // Showing lost progress repaints a passed point some time after Show, so the test waits for
    // the change. The points ahead must stay alike.
    EXPECT_TRUE(RunUntil([&] { return color(0) != passed; }));
    EXPECT_EQ(color(2), color(3));

    map.Show(/*instantly=*/false, /*isShowLosingProgress=*/false);
    // Hides the map while its gradual appearance has just begun. The two seconds give a leftover
    // fade the time to bring the map back, which the alpha of 0 rules out.
    map.Hide(/*instantly=*/true);
    RunSeconds(2.f);
    EXPECT_EQ(map.GetComponent<CanvasGroup>()->Alpha(), 0.f);
}

} // namespace
} // namespace quietus
