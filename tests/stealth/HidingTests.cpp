/*
 * Checks what hides the player and what disposes of a body: grass, paper, balloons and a lift. The
 * first fixture sets one hiding spot between a victim and a witness who is turned towards it only
 * when the scene is ready. The second starts each test with a body already in the player's hands
 * beside the lift. Whether a body is held depends on the stick: HeadFor keeps it held and the body
 * in tow, while WalkTo lets go at the end and leaves the body there.
 */
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "level/hiding/GrassChunk.h"
#include "level/liquidation/BallonsController.h"
#include "platform/render/effects/ParticleSystem.h"
#include "stealth/StealthTest.h"

namespace quietus {
namespace {

class Hiding : public StealthTest {
protected:
    // A witness at [9, 4] with his back to the spot [5, 4], and a victim on the way there.
    void PlayAround(std::string_view kind, float x = 5.f) {
        // Doubled braces are literal ones to fmt, and only the kind and x are filled in. The order
        // fixes the numbers: Guard() is the witness and Guard(1) the victim.
        PlayWith(fmt::format(R"({{"kind": "Guard", "at": [9, 4, 90]}}, {{"kind": "Guard", "at": [2, 4, 0]}},
            {{"kind": "{}", "at": [{}, 4]}})",
                             kind, x));
    }
    static int Likes() { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Likes); }
};

TEST_F(Hiding, AGuardLooksStraightPastThePlayerUntilTheyStepOut) {
    for (const auto& [kind, type] : {std::pair{"Grass", HidePlaceType::Grass}, {"Paper", HidePlaceType::Paper}}) {
        SCOPED_TRACE(kind);
        PlayAround(kind);
        WalkTo(5.f, 4.f);
        EXPECT_EQ(Player().CurrentHidePlaceType(), type);
        Stare(Guard(), 270.f);
        Slay(Guard(1));
        EXPECT_FALSE(IsDisturbedWithin(2.f));

        // Walks out of the cover towards the guard, which shows that he was able to see the player
        // all along.
        EXPECT_TRUE(Steer(
            {7.f, 0.f, 4.f}, [] { return Guard().IsAlarmed(); }, 2.f));
    }
}

TEST_F(Hiding, ABodyIsFoundInTheOpenButNotOnceDraggedOrCarriedIntoCover) {
    struct Case {
        const char* kind;
        bool isCarried;
        bool isHidden;
    };
    // The bare Point is the control: with no cover the body must be found and earn nothing.
    for (const Case& each : {Case{"Point", false, false}, {"Grass", false, true}, {"Paper", true, true}}) {
        SCOPED_TRACE(each.kind);
        PlayAround(each.kind);
        if (each.isCarried) {
            Grant(AbilityType::CarryingEnemiesOnBack);
        }
        Stab(Guard(1));
        // Read after the kill, so that only likes earned by hiding the body count.
        const int likes = Likes();
        PickUp(Guard(1));
        HeadFor(3.5f, 4.f);
        // Checked in mid-walk, with the stick still held: a carried body is off the floor, a
        // dragged one is on it.
        EXPECT_EQ(Guard(1).Position().y > 0.1f, each.isCarried);
        // Ends 0.8 past the middle of the cover, because the body trails behind the player.
        WalkTo(5.8f, 4.f);
        EXPECT_EQ(Likes() > likes, each.isHidden);

        WalkTo(1.f, 2.f);
        Stare(Guard(), 270.f);
        EXPECT_EQ(Reaches<DefaultEnemyCheckBodyState>(2.f), !each.isHidden);
    }
}

TEST_F(Hiding, AFieldOfGrassHasNoGapsEvenAcrossItsCorners) {
    // The last row of the plan is z 0, so the grass covers x 1 to 3 and z 2 to 4, and the walk
    // from (1, 2) to (3, 4) crosses it corner to corner.
    Play(R"({"plan": ["######", "#ggg.#", "#ggg.#", "#ggg.#", "#P...#", "######"]})");
    WalkTo(1.f, 2.f);
    // Also stops at the first frame in which the player is not hidden, and the check after it
    // catches that.
    EXPECT_TRUE(Steer({3.f, 0.f, 4.f}, [] { return !Player().IsHide() || DistanceTo(Player(), 3.f, 4.f) < 0.15f; }));
    EXPECT_TRUE(Player().IsHide());
    EXPECT_GT(Angle(Find<GrassChunk>(4).GetNode().FindDescendant("Blades")->Up(), kUp), 2.f) << "it should sway";
    WalkTo(4.f, 4.f);
    EXPECT_FALSE(Player().IsHide());
}

TEST_F(Hiding, PaperFliesOnlyAroundSomeoneWhoMoves) {
    PlayAround("Paper");
    WalkTo(5.f, 4.f);
    EXPECT_TRUE(Scenes::FindNode("PaperBurst"));
    RunSeconds(1.5f);
    EXPECT_FALSE(Scenes::FindNode("PaperBurst"));
}

TEST_F(Hiding, BalloonsWaitForABodyToBeDraggedAndTakeOnlyOne) {
    PlayAround("Balloons", 2.5f);
    // Kept as a Ref, because the body is destroyed at the end and the Ref then tests false.
    const Ref<DefaultEnemy> body = Guard(1);
    Stab(*body);
    RunSeconds(1.f);
    // Makes sure the body lies within reach of the balloons, or the next check would prove
    // nothing.
    ASSERT_LT(Distance(body->Position(), Find<BallonsController>().Position()), 1.f);
    EXPECT_FALSE(body->IsLiquidated());

    const int likes = Likes();
    PickUp(*body);
    RunSeconds(2.f);
    EXPECT_FALSE(Player().IsDragging());
    EXPECT_GT(Likes(), likes);
    EXPECT_GT(body->Position().y, 2.5f);
    EXPECT_TRUE(RunUntil([&] { return !body; }, 9.f));

    // The balloons are used up by now, so the second body must stay even when it is brought to the
    // same place.
    Stab(Guard());
    PickUp(Guard());
    WalkTo(2.f, 4.f);
    EXPECT_FALSE(Guard().IsLiquidated());
}

class Lift : public StealthTest {
protected:
    // The lift covers x 4 to 6 and z 3 to 5. Guard() is the victim at A, Guard(1) the spare at B,
    // and Guard(2) the watcher at W, who can look across the lift.
    void SetUp() override {
        Play(R"({"plan": [
            "###########",
            "#...lll...#",
            "#.A.lll..W#",
            "#...lll...#",
            "#.........#",
            "#.P....B..#",
            "###########"],
            "things": [{"kind": "Guard", "at": "A"}, {"kind": "Guard", "at": ["B", 90]}, {"kind": "Guard", "at": ["W", 90]}]})");
        Stab(Guard());
        PickUp(Guard());
    }
};

TEST_F(Lift, DropsABodyOnceThePlayerHasLeftItAlone) {
    // Leaves both the player and the body inside, so the floor must not move yet.
    WalkTo(5.5f, 4.f);
    RunSeconds(1.f);
    EXPECT_EQ(Guard().Position().y, 0.f);

    WalkTo(2.f, 4.f);
    EXPECT_TRUE(RunUntil([] { return Guard().IsLiquidated(); }, 3.f));
    // The watcher now looks straight across the lift and must find nothing to react to.
    Stare(Guard(2), 270.f);
    EXPECT_FALSE(IsDisturbedWithin(2.f, 2));
    WalkTo(4.f, 4.f); // the floor is back
}

TEST_F(Lift, WaitsWhileTheBodyIsStillHeld) {
    // Crosses the lift and comes back into it without ever releasing the stick.
    HeadFor(8.f, 3.f);
    HeadFor(5.f, 4.f);
    EXPECT_TRUE(Guard().IsDragging()) << "dragged right through";

    // Stops with the player just at the edge and the body still trailing inside. Being held is
    // then the one thing that keeps the lift waiting.
    ASSERT_TRUE(Steer({5.f, 0.f, 1.f}, [] { return Player().Position().z < 2.6f; }));
    EXPECT_EQ(Guard().Position().y, 0.f);
    LetGo();
    EXPECT_TRUE(RunUntil([] { return Guard().IsLiquidated(); }, 3.f));
}

TEST_F(Lift, StallsWithTwoBodiesInside) {
    WalkTo(5.5f, 4.f);
    Slay(Guard(1));
    Guard(1).DeactivateNavAgent();
    // Puts the spare guard's body beside the first, well inside the lift, before the player walks
    // out.
    Guard(1).GetNode().SetPosition({5.f, 0.f, 4.5f});
    WalkTo(2.f, 4.f);
    EXPECT_FALSE(RunUntil([] { return Guard().IsLiquidated() || Guard(1).IsLiquidated(); }, 3.f));
}

} // namespace
} // namespace quietus
