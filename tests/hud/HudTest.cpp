/*
 * Plays small levels through scripted taps, keys and stick input and checks what the on-screen
 * controls show and do, from pausing and throwing to the consent prompt. Many tests begin with
 * Enter, which plays the two-guard map for 1.5 seconds; those that depend on a level number launch
 * the game with PlaytestOptions instead. Widgets are looked up by node name or path, and the
 * results are compared with time scale, services and counters. The steps of an input script run in
 * order, so each wait gives the step before it time to take effect.
 */
#include "core/settings/Senser.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "player/PlayerContainer.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "services/ads/ADSManager.h"
#include "support/game/GameplayTest.h"
#include "support/game/Seen.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/gameplay/GameplayPrestartPanel.h"
#include "ui/screens/gameplay/LevelsProgress.h"
#include "ui/screens/gameplay/PanelPlay.h"
#include "ui/screens/home/GDPRPanel.h"
#include "ui/screens/home/PanelMenu.h"

namespace quietus {
namespace {

// P stands three rows below A in the same column, so pushing the stick straight up leads to that
// guard, while the # column keeps B apart. The kill test relies on this: one guard falls and the
// counter goes from 2 to 1, not to 0.
constexpr const char* kTwoGuards = R"({
    "plan": ["#######", "#.A.#B#", "#...#.#", "#...#.#", "#.P.#.#", "#######"],
    "things": [{"kind": "Guard", "at": ["A", 0]}, {"kind": "Guard", "at": ["B", 0]}]})";

class Hud : public GameplayTest {
protected:
    void Enter() {
        Play(kTwoGuards);
        RunSeconds(1.5f);
    }
};

TEST_F(Hud, ThePauseMenuStopsTheGameAndOffersTheMenuOnlyAfterTheFirstMission) {
    // Levels 5 and 6 lie on either side of the boundary: the pause menu has no tappable Home at 5
    // and has one at 6.
    for (const auto& [level, offersMenu] : {std::pair{5, false}, {6, true}}) {
        PlaytestOptions options;
        options.level = level;
        Launch(std::move(options));
        Start();
        RunSeconds(1.5f);
        Game().Run("tap PauseButton\n wait 0.5\n tap Sound\n wait 0.1");
        EXPECT_EQ(Time::Scale(), 0.f);
        EXPECT_EQ(IsTappable("Home"), offersMenu);
        // Both rounds expect audio to be off after a single tap, so each Launch has to begin with
        // it on. A setting carried over from the first round would be switched back on in the
        // second.
        EXPECT_FALSE(Senser::Find(SenserType::Audio)->IsEnable());
        EXPECT_TRUE(IsSeen("SoundOff") && !IsSeen("SoundOn"));

        Game().Run("tap Continue\n wait 0.5");
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_TRUE(IsTappable("PauseButton"));
    }
}

TEST_F(Hud, TheBackKeyPausesAndContinuesWhereverThePauseButtonShows) {
    // Level 1 has no pause button, so there both Escape presses must leave the time scale at 1.
    // From level 2 on, the first press sets it to 0 and the second restores it.
    for (const auto& [level, hasPause] : {std::pair{1, false}, {2, true}, {6, true}}) {
        SCOPED_TRACE(level);
        PlaytestOptions options;
        options.level = level;
        Launch(std::move(options));
        Start();
        RunSeconds(1.5f);
        EXPECT_EQ(IsTappable("PauseButton"), hasPause);
        Game().Run("key Escape\n wait 0.5");
        EXPECT_EQ(Time::Scale(), hasPause ? 0.f : 1.f);
        EXPECT_EQ(IsTappable("Continue"), hasPause);

        Game().Run("key Escape\n wait 0.5");
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_EQ(IsTappable("PauseButton"), hasPause);
        EXPECT_FALSE(IsSeen("Continue"));
    }
}

TEST_F(Hud, ALevelThatEndsAsItIsPausedStillGoesOn) {
    Enter();
    // No wait separates the tap from CompleteLevel, so the level ends just as the pause begins.
    // The scale must still come back to 1 and the next panel must open.
    Game().Run("tap PauseButton\n console CompleteLevel");
    EXPECT_EQ(Time::Scale(), 1.f);
    Game().Run("until panel PanelGameplayMenu 10");
}

TEST_F(Hud, ThePrestartScreenNamesTheLevelAndAsksForTheSkinShop) {
    Enter();
    const Ref<GameplayPrestartPanel> screen =
        Template<GameplayPrestartPanel>("ui/level/Prestart").Instantiate(Service<GameplayCanvas>().GetNode());
    int requests = 0;
    // The handler writes to a local by reference, so the button may only be tapped while this test
    // body is still running.
    screen->OnSkinShopButtonPressed.Connect(this, [&] { ++requests; });
    screen->Show();
    Find<LevelsProgress>().Initialize(Service<ILevelsData>());
    // The test writes this 2 itself, so the LevelInfo/Number check covers the label being visible
    // on the screen, not where its number comes from.
    Template<LevelInfoUI>("ui/level/LevelInfo").Instantiate(screen->GetNode())->levelText->SetText("2");

    Game().Run("wait 0.1\n tap Prestart/SkinShop");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(SeenText("Prestart/Level"), "Level 2");
    EXPECT_EQ(SeenText("LevelInfo/Number"), "2");
}

TEST_F(Hud, AButtonCanSoundOnTopOfTheSharedClick) {
    Enter();
    const auto soundsOfClick = [this](std::string_view soundID) {
        // Each call registers a button template of its own, named after the sound, such as
        // ButtonSpinTick. The doubled braces are fmt escapes that come out as single ones in the
        // JSON.
        Content::Add(fmt::format("Button{}", soundID),
                     Json::Parse(fmt::format(
                         R"({{"template": "ui/kit/Button", "ButtonSoundPlayer": {{"soundID": "{}"}}}})", soundID)));
        // The list of heard sounds keeps growing, so the size is taken right before the click and
        // subtracted afterwards. SpinTick must give 2: the shared click plus the button's own
        // sound.
        const std::size_t before = Game().Devices().speakers.heard.size();
        Template<Button>(fmt::format("Button{}", soundID)).Instantiate()->Click();
        return Game().Devices().speakers.heard.size() - before;
    };
    EXPECT_EQ(soundsOfClick(""), 1U);
    EXPECT_EQ(soundsOfClick("SpinTick"), 2U);
}

TEST_F(Hud, AKillLowersTheTaskCounterAndOffersTheBodyForDragging) {
    Enter();
    EXPECT_EQ(SeenText("Level/Label"), "LEVEL 02");
    EXPECT_EQ(SeenText("Tasks/Label"), "2");
    Game().Stick({0.f, 1.f});
    // How long the walk and the kill take isn't fixed, so the test waits for the button itself. It
    // asserts because the following steps make no sense without a body to drag.
    ASSERT_TRUE(RunUntil([] { return IsTappable("DragBody"); }));
    // Letting go of the stick first stops the player from walking on, away from the body, before
    // the tap.
    Game().Run("stick 0 0\n wait 1\n tap DragBody\n wait 0.2");
    EXPECT_EQ(SeenText("Tasks/Label"), "1");
    EXPECT_TRUE(Player().IsDragging());
    EXPECT_FALSE(IsSeen("DragBody"));
}

TEST_F(Hud, TheThrowablesBarFollowsTheStocksAndSwitchesThrowMode) {
    Enter();
    auto& throwables = Service<ThrowablesInterlayer>();
    EXPECT_FALSE(IsSeen("Bar"));
    throwables.AddThrowables(ThrowableTypes::Smoke, 2);
    throwables.AddThrowables(ThrowableTypes::Bomb, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(SeenText("Smoke/Stock/Label"), "2");
    ASSERT_TRUE(IsTappable("Bomb"));

    // The rounds build on each other: Bomb enters throw mode, Smoke swaps the throwable without
    // leaving it, and a second tap on Smoke leaves it. The cancel check below therefore starts
    // outside throw mode.
    for (const auto& [button, isAiming] : {std::pair{"Bomb", true}, {"Smoke", true}, {"Smoke", false}}) {
        Game().Tap(button);
        RunSeconds(0.5f);
        EXPECT_EQ(throwables.IsInThrowMode(), isAiming) << button;
    }

    Game().Run(
        "tap Bomb\n wait 0.5\n press 0.5 0.6\n drag 0.5 0.5\n wait 0.3\n drag 0.84 0.7\n wait 0.3\n release\n wait 1");
    EXPECT_EQ(SeenText("Bomb/Stock/Label"), "1") << "letting go over the cancel area throws nothing";
    EXPECT_FALSE(IsSeen("CancelThrow"));

    // An emptied stock removes its own button within two frames, while the bar stays until the
    // last stock is gone and then gets 1.5 seconds to disappear.
    throwables.RemoveThrowables(ThrowableTypes::Bomb, 1);
    RunFrames(2);
    EXPECT_FALSE(IsSeen("Bomb"));
    throwables.RemoveThrowables(ThrowableTypes::Smoke, 2);
    RunSeconds(1.5f);
    EXPECT_FALSE(IsSeen("Bar"));
}

TEST_F(Hud, ControlsStandOnTheBannerUntilAdsAreRemoved) {
    Enter();
    const Node& actions = *Scenes::FindNode("Actions");
    // The height is copied because actions refers to the live node, which moves down by 168 once
    // ads are removed.
    const float lifted = actions.LocalPosition().y;
    apps::ADSManager::BuyNoAds();
    RunFrames();
    EXPECT_FLOAT_EQ(lifted - actions.LocalPosition().y, 168.f);
}

TEST_F(Hud, TheVignetteFadesInOnlyWhileThePlayScreenIsDrawn) {
    Open(kTwoGuards);
    const Image& vignette = *Find<PanelPlay>().GetNode().Find("Vignette")->GetComponent<Image>();
    // The fade is requested before the level starts. It must neither run early, so alpha is still
    // 0 after a second, nor get lost, so alpha reaches 0.7 after Start.
    Find<PanelPlay>().SetActiveVignette(true, /*instantly=*/false);
    RunSeconds(1.f);
    EXPECT_EQ(vignette.Alpha(), 0.f);
    Start();
    RunSeconds(2.f);
    EXPECT_NEAR(vignette.Alpha(), 0.7f, 0.01f);
}

TEST_F(Hud, AMissionLeftHalfwayCanBeContinuedOrStartedAgain) {
    // Continue returns to level 8, where the player left, while StartAgain goes back to level 6,
    // the same level at which the pause menu first offers Home.
    for (const auto& [button, level] : {std::pair{"tap Continue", 8}, {"tap StartAgain", 6}}) {
        PlaytestOptions options;
        options.level = 8;
        Launch(std::move(options));
        Game().Run("wait 1.5\n tap PauseButton\n wait 0.5\n tap Home\n until panel PanelMenu\n wait 2");
        Find<PanelMenu>().WithCheckPanelStart();
        Game().Run(fmt::format("wait 0.5\n {}\n until scene Gameplay", button));
        EXPECT_EQ(Service<ILevelsData>().GlobalLevelID(), level);
    }
}

TEST_F(Hud, ConsentIsAskedForOnce) {
    int accepted = 0;
    const auto ask = [&] {
        Template<GDPRPanel>("ui/home/Consent")
            .Instantiate(Service<GameplayCanvas>().GetNode())
            ->StartGDPR({this, [&] { ++accepted; }});
        RunSeconds(1.5f);
    };
    Enter();
    ask();
    EXPECT_EQ(accepted, 0);
    Game().Run("tap Accept\n relaunch");
    ask();
    // Tapping Accept brings the count to 1. After the relaunch the second request must report
    // acceptance by itself, without showing the panel, which makes it 2.
    EXPECT_EQ(accepted, 2);
    EXPECT_FALSE(IsSeen("Accept"));
}

} // namespace
} // namespace quietus
