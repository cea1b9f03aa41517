/*
 * Sets the tutorial finger going in real menu and gameplay scenes and checks who answers the
 * player's taps while it holds the screen. The helpers either point the finger at a chosen button
 * or build a small level whose own tutorial brings it up. The tests then tap nodes by name, open
 * popups, leave the scene or destroy a step's owner, and look at the catcher, the drawing order
 * and the screen below. The finger is driven through static calls, so a step set by hand holds the
 * screen until DeactivateTutorial is called or its owner is destroyed.
 */
#include "characters/base/CharacterDamageInfo.h"
#include "flow/config/Configs.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/PrefsContainer.h"
#include "flow/scenes/GameScenes.h"
#include "menus/MenuTest.h"
#include "platform/content/Content.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "player/PlayerContainer.h"
#include "player/throwables/ThrowableTutorialPoint.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "ui/meta/skins/SkinListPanel.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/popups/ExchangePanel.h"
#include "ui/screens/popups/FirstInterstitialPanel.h"
#include "ui/screens/popups/NoInternetPanel.h"
#include "ui/screens/popups/NotSavingPanel.h"
#include "ui/screens/popups/RateUsPanel.h"
#include "ui/screens/shop/PanelShop.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

class Finger : public MenuTest {
protected:
    static constexpr int kThrowingLevel = 16; // as shipped: past the first mission, so that home stays home

    // The callback is bound to the fixture, so the step's owner lasts as long as the test. The
    // counter is captured by reference and has to outlive the step.
    void PointAt(Node& button, int& presses, float delay = 0.f) {
        FingerTutorial::ActivateTutorial(button.GetComponent<Image>(), button, {this, [&presses] { ++presses; }},
                                         delay);
    }

    // Looks the node up afresh on each call, because scenes are reloaded between checks; a node
    // that is not there counts as not shown.
    static bool IsFingerShown() {
        const Ref<Node> hand = Scenes::FindNode("TutorialFinger");
        return hand && hand->IsActiveInHierarchy();
    }

    // Whether any of the finger or its catcher is drawn above what is shown of that popup.
    static bool IsTutorialDrawnOver(std::string_view popup) {
        const std::vector<VisibleNode> shown = Interface::VisibleNodes();
        // The part is copied into the predicate, which outlives this call. A popup is matched as a
        // whole path segment, while "/Tutorial" is a mere prefix and so takes in both
        // TutorialFinger and TutorialCatcher.
        const auto isUnder = [](std::string part) {
            return [part](const VisibleNode& each) { return each.node->Path().find(part) != std::string::npos; };
        };
        // The search starts at the popup's first node in the list, so tutorial nodes listed before
        // it do not count. With no such popup shown the range is empty and the answer is false, so
        // callers first assert that the popup is up.
        return std::any_of(std::ranges::find_if(shown, isUnder(fmt::format("/{}/", popup))), shown.end(),
                           isUnder("/Tutorial"));
    }

    static Node& Tab(int id) { return Find<ButtonsLayout>().Buttons.at(id)->GetNode(); }

    // Makes a small room the level that teaches throwing, and runs up to its first finger.
    void OpenThrowingTutorial() {
        Open(R"({"plan": ["#########", "#.......#", "#....T..#", "#.......#", "#.......#", "#.P.....#", "#########"],
                 "things": [{"kind": "ThrowTarget", "at": "T"}]})",
             {.globalLevel = kThrowingLevel});
        // Bound by reference, so the values land in the loaded config itself. They are taken from
        // the level now running, and the reload has to come after them so that the scene starts
        // with this level already named as the tutorial's.
        ThrowableConfigs& throwing = Content::Load<Configs>("configs/Configs")->ThrowableConfigs;
        throwing.TutorialMission = Service<ILevelsData>().MissionID();
        throwing.TutorialLevel = Service<ILevelsData>().MissionLevelID();
        GameScenes::ReloadScene(/*async=*/false);
        // A failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_TRUE(RunUntil([] { return IsShown("TutorialCatcher"); }));
        RunSeconds(1.f);
    }
};

TEST_F(Finger, OnlyItsButtonAnswersAndTheScreenStaysBlockedUntilTheChainEnds) {
    LaunchMenu();
    int replaced = 0;
    int pressed = 0;
    PointAt(Tab(0), replaced);
    RunFrames(2);
    // Pointing again replaces the step that is still waiting, whose callback must then stay
    // silent.
    PointAt(Tab(1), pressed);
    RunFrames(2);
    Tap("ShopTab");
    EXPECT_EQ(replaced, 0);

    // The tabs move while the finger points, so the next tap on the skins tab counts only if the
    // step has followed its button.
    Find<ButtonsLayout>().GetNode().Translate(kUp * 300.f);
    RunFrames(2);
    Tap("SkinsTab");
    Tap("SkinsTab");
    Tap("ShopTab");
    // Two taps on the skins tab make one press, since a step answers once. The screen stays held
    // after that press, which is why the tap on the shop tab opens nothing.
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(Find<PanelShop>().IsVisible());

    // This step is called off before its 0.2 seconds are over and must not come up late.
    PointAt(Tab(1), pressed, 0.2f);
    FingerTutorial::DeactivateTutorial();
    Tap("ShopTab");
    EXPECT_TRUE(Find<PanelShop>().IsVisible());
    EXPECT_FALSE(IsShown("TutorialCatcher"));
}

TEST_F(Finger, TheMenuTutorialResumesAtTheSkinsTabAndOnlyOnTheSecondMissionsFirstLevel) {
    Launch({.level = 6});
    // With the boxes tutorial marked as done and the upgrade tutorial's key deleted, entering the
    // menu anew has the upgrade tutorial to show.
    FingerTutorial::SetBoxesTutorialComplete();
    Preferences::DeleteKey(PrefsContainer::UPGRADE_TUTORIAL_PASSED);
    RelaunchIntoMenu();
    ASSERT_TRUE(IsShown("TutorialCatcher"));
    EXPECT_TRUE(RectTransform::Covers(Tab(ButtonsLayout::kSkinsTab), Scenes::FindNode("TutorialCatcher")->Position()));

    // The test itself never marks the upgrade tutorial as passed, so moving on by one level is
    // what has to keep it away.
    Service<ILevelsData>().LevelCompleted();
    RelaunchIntoMenu();
    EXPECT_FALSE(FingerTutorial::IsTutorialActive());
}

TEST_F(Finger, TeachesThrowingFromTheFirstTapToTheRelease) {
    OpenThrowingTutorial();
    Tap("TutorialCatcher");
    ASSERT_TRUE(Service<ThrowablesInterlayer>().IsInThrowMode());
    const Node& hand = *Scenes::FindNode("TutorialFinger");
    const float start = hand.Position().y;
    // Both waits compare with the height at the start: the hand has to rise above it and then sink
    // below it, which a movement in one direction would not do.
    EXPECT_TRUE(RunUntil([&] { return hand.Position().y > start; }, 1.f));
    EXPECT_TRUE(RunUntil([&] { return hand.Position().y < start; }, 2.f)) << "it acts out the drag, back and forth";

    const Vec2 origin = Playtest::ToFraction(Scenes::FindNode("TutorialCatcher")->Position());
    Game().Press(origin);
    // Steers by what is left to go: each frame measures the way from the aim to the marker again
    // and drags to an offset from the first press, not from the last drag.
    for (int frame = 0; frame < 150; ++frame) {
        const Vec3 toMarker = Find<ThrowableTutorialPoint>().Position() - Scenes::FindNode("EmptyTarget")->Position();
        // Caps the drag at a fifth of the screen and lets it shrink over the last unit. A marker 3
        // units off in x gives 0.2, one half a unit off gives 0.1.
        const Vec3 way = ClampLength(Flat(toMarker), 1.f) * 0.2f;
        // World z is turned over for the screen's vertical axis and scaled by 9/16, so a full drag
        // along z is 0.2 * 9 / 16 = 0.1125.
        Game().Drag(origin + Vec2(way.x, -way.z * 9.f / 16.f));
    }
    EXPECT_TRUE(IsShown("ReleaseHint"));
    Game().Release();
    RunSeconds(1.f);
    EXPECT_TRUE(GameStates::IsThrowableTutorialPassed());
    EXPECT_FALSE(IsShown("Blocker"));
}

// However the player leaves the level that teaches throwing, nothing of the tutorial covers the screen that follows.
TEST_F(Finger, EveryWayOutOfTheThrowingTutorialLeavesTheNextScreenUsable) {
    // "leave" takes the way out, "tap" names a node of the screen that follows, and "hasActed"
    // tells whether that tap got through.
    struct Case {
        const char* name;
        std::function<void()> leave;
        const char* tap;
        std::function<bool()> hasActed;
    };
    const auto leftForMenu = [] { return GameScenes::IsCurrentSceneMenu() && Find<PanelShop>().IsVisible(); };
    const auto goOffline = [this] {
        Game().Run("net off\n until panel NoInternetPanel 60");
        // Clicked on the component and not through the screen, as this test is about what comes
        // after the popup; taps on the popup itself are the next test's matter.
        Find<NoInternetPanel>().GetNode().FindDescendant("Close")->GetComponent<Button>()->Click();
        Game().Run("until scene Menu 5\n wait 2");
    };
    // After a restart the tutorial is meant to be back, so that case taps the catcher itself and
    // expects throw mode. The others tap a control of the popup, panel or menu they lead to.
    for (const Case& test : std::initializer_list<Case>{
             {"won", [] { Service<WinLoseController>().CallWin(); }, "RateUs/Top/Window/Close",
              [] { return !Find<RateUsPanel>().IsVisible(); }},
             {"won by keys", [this] { Game().Run("key P"); }, "RateUs/Top/Window/Close",
              [] { return !Find<RateUsPanel>().IsVisible(); }},
             {"lost", [] { Player().Kill({}, /*isAutoCollectRewards=*/false); }, "Restart",
              [] { return Find<FirstInterstitialPanel>().IsVisible(); }},
             {"restarted", [] { Service<WinLoseController>().RestartPlayerLevelCycle(); }, "TutorialCatcher",
              [] { return Service<ThrowablesInterlayer>().IsInThrowMode(); }},
             {"gone home", [] { GameScenes::LoadMenuSceneAsync(); }, "ShopTab", leftForMenu},
             {"closed for no connection", goOffline, "ShopTab", leftForMenu},
             {"moved on without the curtain", [] { Scenes::Load("Menu"); }, "ShopTab", leftForMenu}}) {
        SCOPED_TRACE(test.name);
        OpenThrowingTutorial();
        test.leave();
        RunSeconds(4.f);
        Tap(test.tap);

        EXPECT_TRUE(RunUntil(test.hasActed, 2.f));
    }
}

// A popup that opens while the finger points is not covered by it: the finger makes way, every button of the popup
// answers, and the tutorial takes the screen back once the popup has gone, unless the popup took the player away.
TEST_F(Finger, APopupThatOpensOverTheTutorialAnswersEachOfItsButtons) {
    struct Case {
        const char* name;
        const char* popup;
        std::function<void()> open;
        std::function<void()> press;
        std::function<bool()> hasActed;
        bool staysInLevel;
    };
    const auto noConnection = [this] { Game().Run("net off\n until panel NoInternetPanel 60\n wait 0.5"); };
    const auto notSaving = [] { Find<NotSavingPanel>().Announce("/nowhere"); };
    const auto leftForMenu = [] { return GameScenes::IsCurrentSceneMenu(); };
    // Read by reference in the diamonds case and filled anew in each round, after the balance has
    // been set.
    int diamondsBefore = 0;
    for (const Case& test : std::initializer_list<Case>{
             {"no connection, closed", "NoInternet", noConnection, [this] { Tap("NoInternet/Top/Window/Close"); },
              leftForMenu, false},
             {"no connection, closed by the back key", "NoInternet", noConnection, [this] { Game().Run("key Escape"); },
              leftForMenu, false},
             {"no connection, played for diamonds", "NoInternet", noConnection,
              [this] { Tap("NoInternet/Top/Window/Content/PlayOffline"); },
              [&] { return !Find<NoInternetPanel>().IsVisible() && Diamonds() == diamondsBefore - 25; }, true},
             {"not saving, played on", "NotSaving", notSaving, [this] { Tap("NotSaving/Top/Window/Content/PlayOn"); },
              [] { return !Find<NotSavingPanel>().IsVisible(); }, true}}) {
        SCOPED_TRACE(test.name);
        OpenThrowingTutorial();
        // Playing offline costs 25, so 40 is enough and leaves 15.
        SetBalance(CurrencyType::Diamonds, 40);
        diamondsBefore = Diamonds();
        test.open();
        RunFrames(2);
        // Has to hold before the drawing order is asked for, since that check also answers false
        // when the popup is not there.
        ASSERT_TRUE(IsShown(fmt::format("{}/Top/Window", test.popup)));
        EXPECT_FALSE(IsTutorialDrawnOver(test.popup)) << "the finger makes way for the popup";
        test.press();

        EXPECT_TRUE(RunUntil(test.hasActed, 5.f));
        // The cases that end in the menu have no tutorial to return to. In the others the finger
        // must be back and its catcher must still lead into throw mode.
        if (test.staysInLevel) {
            RunSeconds(0.5f);
            EXPECT_TRUE(IsFingerShown()) << "the tutorial takes the screen back";
            Tap("TutorialCatcher");
            EXPECT_TRUE(Service<ThrowablesInterlayer>().IsInThrowMode());
        }
    }
}

// The rule goes one way: a blocker that comes after a popup covers it, and the back key leaves it alone, as a finger
// would have to.
TEST_F(Finger, TheBackKeyLeavesAPopupAloneWhileATutorialThatCameAfterItCoversIt) {
    OpenThrowingTutorial();
    // The level's own finger is put away first, so that the popup opens on a free screen and the
    // step set below is the later of the two.
    FingerTutorial::DeactivateTutorial();
    Game().Run("net off\n until panel NoInternetPanel 60\n wait 0.5");
    Node& pause = *Scenes::FindNode("PauseButton");
    int presses = 0;
    PointAt(pause, presses);
    Game().Run("wait 0.5\n key Escape\n wait 2");
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
    EXPECT_TRUE(Find<NoInternetPanel>().IsVisible());

    FingerTutorial::DeactivateTutorial();
    // The same key now closes the popup and leads to the menu, which shows that it was the step
    // that held it back.
    Game().Run("key Escape\n until scene Menu 5");
}

// A step's hold on the screen ends with whoever set the step, while the finger points as much as between steps.
TEST_F(Finger, LetsTheScreenGoOnceTheOwnerOfItsStepIsGone) {
    // The first round destroys the owner while the finger waits for its tap, the second after the
    // tap, when the callback has set no further step.
    for (const bool isPressed : {false, true}) {
        SCOPED_TRACE(isPressed ? "between steps" : "while it points");
        LaunchMenu();
        Ref<Node> owner = Node::Create("StepOwner");
        // Bound to a node of its own instead of the fixture, so that the owner can go while the
        // test is still running.
        FingerTutorial::ActivateTutorial(Tab(ButtonsLayout::kSkinsTab).GetComponent<Image>(),
                                         Tab(ButtonsLayout::kSkinsTab), {owner, [] {}});
        RunFrames(2);
        if (isPressed) {
            Tap("TutorialCatcher");
        }
        owner->DestroyNow();
        RunFrames(2);
        EXPECT_FALSE(FingerTutorial::IsTutorialActive());
        EXPECT_FALSE(IsShown("TutorialCatcher"));
        Tap("ShopTab");
        EXPECT_TRUE(Find<PanelShop>().IsVisible());
    }
}

// The exchange that an upgrade short of money offers in the middle of the menu's tutorial is a popup that opens while
// the tutorial holds the screen: each of its buttons answers, and the tutorial goes on once it has closed.
TEST_F(Finger, TheExchangeThatTheUpgradeTutorialOffersAnswersEachOfItsButtons) {
    for (const char* button : {"Exchange/Top/Window/Close", "Exchange/Top/Window/Content/Confirm"}) {
        SCOPED_TRACE(button);
        Launch({.level = 6});
        FingerTutorial::SetBoxesTutorialComplete();
        Preferences::DeleteKey(PrefsContainer::UPGRADE_TUTORIAL_PASSED);
        RelaunchIntoMenu();
        // Money is the one thing short; diamonds and cards are plentiful, so the upgrade offers
        // the exchange.
        SetBalance(CurrencyType::Money, 0);
        SetBalance(CurrencyType::Diamonds, 1000);
        SetBalance(CurrencyType::Cards, 1000);
        for (int step = 0; step < 3; ++step) { // the skins tab, the agent's card, its upgrade
            ASSERT_TRUE(IsShown("TutorialCatcher")) << step;
            Tap("TutorialCatcher");
        }
        ASSERT_TRUE(Find<ExchangePanel>().IsVisible());
        EXPECT_FALSE(IsTutorialDrawnOver("Exchange"));

        // Closing and confirming must end alike: the panel goes, the finger returns, and its next
        // tap leads back to the skin list.
        Tap(button);
        EXPECT_FALSE(Find<ExchangePanel>().IsVisible());
        ASSERT_TRUE(IsFingerShown()) << "the tutorial takes the screen back, for the way out";
        Tap("TutorialCatcher");
        EXPECT_TRUE(Find<SkinListPanel>().IsVisible());
    }
}

} // namespace
} // namespace quietus
