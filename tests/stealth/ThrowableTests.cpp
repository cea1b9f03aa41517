/*
 * Throws bottles, bombs, smoke and gas with the finger, as a player would, and checks where they
 * land, whom they affect and how a throw is called off. A throw has a fixed order: stock the item,
 * tap its button, press and drag to move the aim, then release. The fixture has a helper for the
 * first part, one for the aim and one for the whole throw, so a test can stop in between to cancel
 * or to end the level. Where only the effect matters, a test skips the finger and uses the item on
 * a spot directly.
 */
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/GameStates.h"
#include "flow/scenes/GameScenes.h"
#include "level/lights/LevelLightSwitcherModel.h"
#include "player/throwables/GasComplex.h"
#include "player/throwables/SmokeComplex.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "stealth/StealthTest.h"
#include "support/game/Seen.h"
#include "ui/screens/gameplay/ThrowCancelArea.h"

namespace quietus {
namespace {

class Throwing : public StealthTest {
protected:
    static ThrowablesInterlayer& Throwables() { return Service<ThrowablesInterlayer>(); }
    static Vec3 Aim() { return Scenes::FindNode("EmptyTarget")->Position(); }
    static bool IsInLevel(std::string_view node) { return static_cast<bool>(Scenes::FindNode(node)); }

    void Choose(ThrowableTypes type) {
        // Exactly one, so that a finished throw leaves none and a cancelled one still leaves some.
        Throwables().SetExactThrowablesAmount(type, 1);
        RunSeconds(0.6f);
        Game().Tap(EnumName(type));
        RunFrames();
        ASSERT_TRUE(Throwables().IsInThrowMode());
    }
    // Steers the aim as near to there as it will go, and leaves the finger down.
    void AimAt(float x, float z) {
        constexpr Vec2 kOrigin{0.5f, 0.5f};
        Game().Press(kOrigin);
        for (int frame = 0; frame < 150; ++frame) {
            // The finger's distance from its origin sets how the aim moves, so this steers by what
            // is left to go. A gap of 4 along x is cut to 1 and puts the finger 0.3 to the right,
            // a gap of 0.5 only 0.15, and at the goal it is back at the origin.
            const Vec3 way = ClampLength(Flat(Vec3(x, 0.f, z) - Aim()), 1.f) * 0.3f;
            // Fractions of the width and of the height differ in length on a 9 by 16 screen, hence
            // the factor: 0.3 across matches about 0.17 up. The minus is there because z grows
            // away from the player while the screen's y grows downwards.
            Game().Drag(kOrigin + Vec2(way.x, -way.z * 9.f / 16.f));
        }
    }
    void Throw(ThrowableTypes type, float x, float z) {
        Choose(type);
        AimAt(x, z);
        Game().Release();
    }
};

TEST_F(Throwing, ABottleDrawsAGuardEvenWithSilenceOwned) {
    PlayWith(R"({"kind": "Guard", "at": [10, 3, 90]})");
    Grant(AbilityType::NoNoise);
    Throw(ThrowableTypes::Bottle, 7.f, 6.f);
    EXPECT_FALSE(Throwables().IsHaveThrowables());
    EXPECT_TRUE(GameStates::IsThrowableTutorialPassed());
    // The place is a little short of the bottle's and the margin is wide, as the guard only has to
    // come and look.
    EXPECT_TRUE(RunUntil([] { return DistanceTo(Guard(), 6.5f, 5.5f) < 2.f; }, 6.f));
}

TEST_F(Throwing, ABombKillsEvenVeteransInItsRadius) {
    PlayWith(R"({"kind": "Veteran", "at": [7, 3, 90]}, {"kind": "Guard", "at": [11, 3, 90]})");
    // Aimed at the veteran's own spot, which leaves the other guard 4 away and outside the blast.
    Throw(ThrowableTypes::Bomb, 7.f, 3.f);
    EXPECT_TRUE(RunUntil([] { return Guard().IsKilled(); }, 2.f));
    EXPECT_FALSE(Guard(1).IsKilled());
}

TEST_F(Throwing, SmokeBlindsAndHidesOnlyWhileItLasts) {
    PlayWith(R"({"kind": "Guard", "at": [7, 2, 90]})");
    Throw(ThrowableTypes::Smoke, 7.f, 2.f);
    ASSERT_TRUE(RunUntil([] { return Guard().IsBlinded(); }, 2.f));
    // Stands off the middle of the cloud but still inside it, in front of a guard who would
    // otherwise notice.
    WalkTo(Find<SmokeComplex>().Position().x - 1.5f, 1.f);
    EXPECT_FALSE(RunUntil([] { return Guard().IsAlarmed(); }, 2.f));
    EXPECT_EQ(Player().CurrentHidePlaceType(), HidePlaceType::Smoke);

    // In its very middle, the shrinking volume never lets go of them.
    Throwables().UseThrowable(ThrowableTypes::Smoke, Player().Position());
    Throwables().UseThrowable(ThrowableTypes::Smoke, Guard().Position());
    // Neither of them walks out, so it is the end of the smoke itself that must release them both.
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindFirst<SmokeComplex>(); }, 11.f));
    EXPECT_FALSE(Player().IsHide());
    EXPECT_FALSE(Guard().IsBlinded());
}

TEST_F(Throwing, SmokeThatClearsInTheDarkLeavesAGuardBlind) {
    PlayWith(R"({"kind": "Guard", "at": [7, 2, 90]})");
    Throwables().UseThrowable(ThrowableTypes::Smoke, Guard().Position());
    RunSeconds(1.f);
    // The dark blinds the guard as well, and it begins while the smoke is still there. When the
    // smoke ends, it must not give him back the sight that the dark takes away.
    Service<LevelLightSwitcherModel>().SetLightActive(false);
    RunSeconds(10.f);
    EXPECT_TRUE(Guard().IsBlinded());
}

TEST_F(Throwing, GasHitsOncePerEntryUntilItThinsOut) {
    PlayWith(R"({"kind": "Guard", "at": [7, 2, 90]})");
    Throw(ThrowableTypes::ToxicGas, 7.f, 2.f);
    ASSERT_TRUE(RunUntil([] { return Guard().IsKilled(); }, 2.f));
    const Vec3 cloud = Find<GasComplex>().Position();
    const float health = Player().GetCurrentHealth();
    WalkTo(cloud.x, cloud.z);
    WalkTo(1.f, 1.f);
    // One hit of 30 for the whole visit, although the walk in, the stop and the walk out last many
    // frames.
    EXPECT_EQ(Player().GetCurrentHealth(), health - 30.f);

    // Waits until the cloud has visibly shrunk. Going in again must then cost nothing, so the
    // total stays at 30.
    ASSERT_TRUE(RunUntil([] { return Find<GasComplex>().GetNode().Find("Volume")->LocalScale().x < 4.f; }));
    WalkTo(cloud.x, cloud.z);
    EXPECT_EQ(Player().GetCurrentHealth(), health - 30.f);
}

TEST_F(Throwing, LandsAtFullRangeAndAtAWallButIsLostOverAPit) {
    struct Case {
        const char* plan;
        bool lands;
        float arcHeight;
        float nearest;
        float farthest;
    };
    // In the first plan the throw ends at its own range, far short of the 30 aimed at. In the
    // second the wall is at x 8 and the arc is kept low, so the item meets the wall and lands just
    // before it. In the third the floor ends after x 3, nothing lands, and the last two numbers
    // are not used.
    for (const Case& each : {Case{"#P...........#", true, 6.f, 8.5f, 10.f},
                             {"#P......#....#", true, 0.5f, 7.f, 7.6f},
                             {"#P..          ", false, 3.f, 0.f, 0.f}}) {
        SCOPED_TRACE(each.plan);
        Play(fmt::format(R"({{"plan": ["{}", "####"]}})", each.plan));
        Settings().ThrowableConfigs.ParabolaMaxHeight = each.arcHeight;
        Throw(ThrowableTypes::Smoke, 30.f, 1.f);
        EXPECT_EQ(RunUntil([] { return IsInLevel("SmokeCloud"); }, 6.f), each.lands);
        RunSeconds(1.f);
        // Holds for the lost item too: one that falls into the pit must not leave its trail
        // behind.
        EXPECT_FALSE(IsInLevel("Trail")) << "the item should be gone";
        if (each.lands) {
            EXPECT_THAT(Find<SmokeComplex>().Position().x,
                        testing::AllOf(testing::Gt(each.nearest), testing::Lt(each.farthest)));
        }
    }
}

TEST_F(Throwing, PullingBackOntoThePlayerOrLiftingOverTheCancelAreaKeepsTheItem) {
    PlayWith(R"({"kind": "Point", "at": [2, 2]})");
    // The player starts at (1, 1), so this brings the aim back onto them.
    const std::function<void()> waysOut[] = {[&] { AimAt(1.f, 1.f); },
                                             [&] {
                                                 AimAt(5.f, 5.f);
                                                 // The area's position is in screen units, while Drag
                                                 // takes fractions of the screen.
                                                 Game().Drag(
                                                     Playtest::ToFraction(Vec2(Find<ThrowCancelArea>().Position())));
                                             }};
    for (const auto& wayOut : waysOut) {
        Choose(ThrowableTypes::Bomb);
        wayOut();
        Game().Release();
        EXPECT_FALSE(Throwables().IsInThrowMode());
        EXPECT_TRUE(Throwables().IsHaveThrowables());
    }
    // Shows that the stick moves the player again after both cancelled throws.
    WalkTo(3.f, 3.f);
}

TEST_F(Throwing, ABodyInReachCanStillBeDraggedAfterwards) {
    PlayWith(R"({"kind": "Guard", "at": [2, 4]})");
    Slay(Guard());
    // Puts the player one step from the body, where it can be dragged without any further walking.
    Game().Place(2, 3);
    RunSeconds(0.5f);
    Choose(ThrowableTypes::Bottle);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsTappable("DragBody"));
    // The player has not moved, so the button must come back by itself and not only when a body
    // newly comes into reach.
    Throwables().CancelThrow();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsTappable("DragBody"));
}

TEST_F(Throwing, TheTutorialThrowsOnlyAtItsMarker) {
    PlayWith(R"({"kind": "ThrowTarget", "at": [7, 3]})");
    Choose(ThrowableTypes::Bottle);
    Throwables().EnterToTutorialDragState();
    AimAt(1.f, 6.f);
    Game().Release();
    // Released far from the marker, the aim has to stay exactly here and the throw mode has to
    // remain on.
    const Vec3 missed = Aim();
    RunSeconds(1.f);
    ASSERT_TRUE(Throwables().IsInThrowMode());
    EXPECT_EQ(Aim(), missed);

    AimAt(7.f, 3.f);
    Game().Release();
    RunFrames();
    EXPECT_TRUE(GameStates::IsThrowableTutorialPassed());
    EXPECT_FALSE(IsInLevel("ThrowTarget"));
}

TEST_F(Throwing, NeitherAimNorFlightOutlastsItsLevel) {
    // The reload is synchronous, so the checks that follow already run in the new level.
    const std::function<void()> endings[] = {[] { Service<WinLoseController>().CallWin(); },
                                             [] { GameScenes::ReloadScene(/*async=*/false); }};
    for (const auto& ending : endings) {
        PlayWith(R"({"kind": "Point", "at": [2, 2]})");
        Throwables().AddThrowables(ThrowableTypes::Smoke, 2);
        Throw(ThrowableTypes::Smoke, 8.f, 2.f);
        // Opens a second aim while the first smoke is still in the air, so that the ending meets
        // both at once.
        Game().Tap("Smoke");
        ASSERT_TRUE(Throwables().IsInThrowMode());
        ending();
        // A flight that outlived its level would still burst into a cloud within this time.
        EXPECT_FALSE(RunUntil([] { return IsInLevel("SmokeCloud"); }, 1.5f));
        EXPECT_FALSE(Throwables().IsInThrowMode());
    }
    Start();
    WalkTo(3.f, 3.f); // the joystick is back
}

} // namespace
} // namespace quietus
