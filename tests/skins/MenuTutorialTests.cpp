/*
 * Plays the menu's finger tutorial by taps and console commands, once straight through and once
 * for each number of steps after which a player might quit and relaunch. Both tests first reach
 * the menu by completing levels, then follow the finger step by step. They end in one shared
 * check: the tutorial is over, nothing blocks the screen and a level can be started.
 */
#include "skins/SkinScreensTest.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

constexpr int kFingerSteps = 7;

// A new player wins the first mission and is led through the menu.
class MenuTutorial : public SkinScreensTest, public ::testing::WithParamInterface<int> {
protected:
    void ReachMenu() {
        Launch();
        for (int level = 0; level < 5; ++level) {
            Game().Run("onward to level\n wait 1");
            Start();
            Game().Run("console CompleteLevel\n wait 1");
        }
        Game().Run("onward to menu");
        apps::EventsLogger::PushEvent(this);
    }

    // Taps all the while, as an impatient player does, on the one spot that opens the box.
    void FollowFinger() {
        // The cap turns a finger that never comes into a failure instead of an endless loop. The
        // assertion leaves only this helper, so the calling test goes on.
        for (int taps = 0; !CanTap("TutorialCatcher"); ++taps) {
            ASSERT_LT(taps, 1000) << "the finger never came";
            Game().Tap(Vec2(0.5f, 0.62f));
        }
        Game().Tap("TutorialCatcher");
    }

    void ExpectAHappyEnd() {
        RunSeconds(2.f);
        EXPECT_EQ(Agent().Level(), 1);
        EXPECT_FALSE(FingerTutorial::IsTutorialActive() || FingerTutorial::IsCurrentlyInMenuTutorial());
        EXPECT_FALSE(Visible("Blocker"));
        // An offer that lies over the menu is closed first, so that it can't catch the tap on
        // Start.
        if (Visible("Claim")) {
            Tap("Close");
        }
        Game().Run("tap Start\n until scene Gameplay 5");
    }
};

TEST_F(MenuTutorial, LeadsFromTheFirstBoxToAnUpgradedAgentAndTheMegaPack) {
    ReachMenu();
    for (int step = 1; step <= kFingerSteps; ++step) {
        FollowFinger();
        EXPECT_EQ(CountEvents(fmt::format("UI:MenuTutorial:Id:{}", step)), 1) << step;
    }
    RunSeconds(1.f);
    EXPECT_TRUE(Shows("LEVEL 6"));
    EXPECT_THAT(_events,
                ::testing::Not(::testing::Contains(::testing::ContainsRegex("UI:Skin:Upgrade|SkinView|SkinPanel s"))));
    ExpectAHappyEnd();
}

TEST_P(MenuTutorial, EndsWellWhenQuitAfterAStep) {
    ReachMenu();
    // With 0 the player quits before the first step, with 7 after the last.
    for (int step = 0; step < GetParam(); ++step) {
        FollowFinger();
    }
    Game().Run("relaunch\n until panel PanelMenu\n wait 1");
    for (int step = 0; FingerTutorial::IsCurrentlyInMenuTutorial(); ++step) {
        // Allows steps 0 to 6 and fails if the tutorial still runs after seven, for instance
        // because it starts over on each launch.
        ASSERT_LT(step, kFingerSteps);
        FollowFinger();
    }
    ExpectAHappyEnd();
}

// Range leaves out its end, so the + 1 is what adds the case of 7.
INSTANTIATE_TEST_SUITE_P(Steps, MenuTutorial, ::testing::Range(0, kFingerSteps + 1));

} // namespace
} // namespace quietus
