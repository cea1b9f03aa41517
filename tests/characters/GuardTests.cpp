/*
 * Plays guards in small yards and checks how they patrol, notice, attack, call one another, get
 * hurt and die. IsIn looks at the state a guard is in right now, while Reaches lets the game run
 * until the state comes or the time is up, so the order of the checks is part of each scenario.
 * Tests mostly steer the guards through the player, who is moved, hidden or disguised, and
 * sometimes force a state directly.
 */
#include "characters/YardTest.h"
#include "characters/enemies/default/DefaultEnemyAttackToPlayerState.h"
#include "characters/enemies/default/DefaultEnemyDamagedImpulseState.h"
#include "characters/enemies/states/DefaultEnemyAlarmedLookupState.h"
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "characters/enemies/states/DefaultEnemyPushState.h"
#include "characters/enemies/states/HaltedStates.h"
#include "characters/enemies/states/WorkStates.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "level/props/TutorialPath.h"
#include "platform/object/Scenes.h"
#include "platform/physics/Collider.h"

namespace quietus {
namespace {

using Guards = YardTest;
using Attack = DefaultEnemyAttackToPlayerState;
using CheckBody = DefaultEnemyCheckBodyState;

TEST_F(Guards, PatrolThereAndBackAndResumeWhereTheyWereHeading) {
    PlayYard(R"({"kind": "Guard", "path": [[3, 11], [9, 11], [9, 8]]})");
    const auto visits = [&](float x, float z) {
        return RunUntil([&] { return DistanceTo(Guard(), x, z) < 0.25f; }, 7.f);
    };
    ASSERT_TRUE(visits(9, 11));
    ASSERT_TRUE(visits(9, 8));
    // This point lies on the way back from z = 8 to z = 11, so the guard is stopped between two
    // points of his path. Once he sees again he must go on to z = 11, and from there to the start.
    ASSERT_TRUE(visits(9, 9.5f));

    Guard().SetBlind(true);
    RunSeconds(1.f);
    EXPECT_LT(DistanceTo(Guard(), 9, 9.5f), 0.3f);
    Guard().SetBlind(false);
    EXPECT_TRUE(RunUntil([&] { return DistanceTo(Guard(), 9, 11) < 0.25f; }, 2.f));
    EXPECT_TRUE(visits(3, 11));
}

TEST_F(Guards, TurnBetweenTheirLookPointsAndCopeWithASingleOne) {
    PlayYard(R"({"kind": "Guard", "at": [3, 9], "look": [[3, 11], [5, 9]]},
                {"kind": "Guard", "at": [9, 9], "look": [[11, 9]]},
                {"kind": "Guard", "path": [[9, 5]]})");
    const auto faces = [&](std::size_t guard, const Vec3& direction) {
        return RunUntil([&] { return Angle(Guard(guard).Forward(), direction) < 2.f; }, 6.f);
    };
    // The look points are places, not directions: from [3, 9], the point [3, 11] lies forward and
    // [5, 9] to the right. The third check shows that he swings back after the last point.
    EXPECT_TRUE(faces(0, kForward));
    EXPECT_TRUE(faces(0, kRight));
    EXPECT_TRUE(faces(0, kForward));
    EXPECT_TRUE(faces(1, kRight));
    EXPECT_LT(DistanceTo(Guard(2), 9, 5), 0.1f);
}

TEST_F(Guards, ShootASeenPlayerCallForHelpAndGoBackToTheirPostsAfterwards) {
    PlayYard(
        R"({"kind": "Guard", "at": [3, 8, 180]}, {"kind": "Guard", "at": [8, 4, 90]}, {"kind": "Guard", "at": [11, 11]})");
    const float health = Player().GetCurrentHealth();
    Game().Place(3, 4);
    ASSERT_TRUE(Reaches<Attack>(0.4f));
    ASSERT_TRUE(RunUntil([&] { return Player().GetCurrentHealth() < health; }, 1.f));
    // The wait above ends at the first loss of health, so exactly one shot is accounted for.
    EXPECT_FLOAT_EQ(Player().GetCurrentHealth(), health - Guard().GetDamage());
    EXPECT_TRUE(IsIn<Attack>(1));
    EXPECT_FALSE(IsIn<Attack>(2)) << "out of earshot";

    Player().GetComponent<Collider>()->SetEnabled(false); // vanishes on the spot
    RunSeconds(0.3f);
    Game().Place(16, 11);
    ASSERT_TRUE(RunUntil([&] { return DistanceTo(Guard(), 3, 4) <= 1.f; }, 3.f))
        << "runs to where it last saw the player";
    ASSERT_TRUE(Reaches<DefaultEnemyIdleState>(Settings().EnemiesSettings.EnemyLookoutTime + 1.f));
    EXPECT_FALSE(Guard().IsAlarmed());
    EXPECT_TRUE(
        RunUntil([&] { return DistanceTo(Guard(), 3, 8) < 0.01f && Angle(Guard().Forward(), -kForward) < 1.f; }));
}

TEST_F(Guards, KeepFiringAtAPlayerWhoHidesTooLateAndLeaveNoTrailBehind) {
    PlayYard(R"({"kind": "Guard", "at": [3, 8, 180]})");
    // Lets the player take several shots and still be there as a target.
    Player().SetGodMode(true);
    Game().Place(3, 4);
    ASSERT_TRUE(Reaches<Attack>(0.4f));
    Player().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    const auto isTrailShown = [] { return Scenes::FindNode("Trail") != nullptr; };
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(RunUntil(isTrailShown, 1.f));
        // Holds on to this one trail. The reference turns false once its node is gone, so the
        // check below cannot be confused by a later trail of the same name.
        const Ref<Node> trail = Scenes::FindNode("Trail");
        RunSeconds(0.25f);
        EXPECT_FALSE(trail);
    }

    ASSERT_TRUE(RunUntil(isTrailShown, 1.f));
    RunSeconds(GuardData().TimeBetweenShooting - 0.1f); // the next trigger is pulled, and its shot yet to come
    // Takes him out of the attack by force, with the views off so that he does not start it again.
    // The trail that shows next then comes from the shot already triggered.
    Guard().StateMachine().Enter<DefaultEnemyAlarmedLookupState>();
    Guard().Views().SetActiveViews(false);
    RunFrames();
    ASSERT_TRUE(RunUntil(isTrailShown, 0.2f));
    RunSeconds(0.25f);
    EXPECT_FALSE(isTrailShown()) << "a trail drawn outside the attack fades too";
}

TEST_F(Guards, ShoveAPlayerWhoComesTooClose) {
    PlayYard(R"({"kind": "Guard", "at": [3, 8, 180]})");
    Guard().SetAttackable(false);
    // Stands 0.9 units in front of the guard, who is at z = 8.
    Game().Place(3, 7.1f);
    ASSERT_TRUE(Reaches<DefaultEnemyPushState>(0.4f));
    RunSeconds(0.4f);
    EXPECT_GT(DistanceTo(Player(), 3, 8), GuardData().DefendRadius);
    EXPECT_LT(DistanceTo(Player(), 3, 8), GuardData().ViewRange) << "a shove is no way out of sight";
    EXPECT_TRUE(Guard().IsAlarmed());
}

TEST_F(Guards, LookAroundOnTheSpotWhenThePlayerIsOutOfReach) {
    PlayYard(R"({"kind": "Guard", "at": [9, 5, 270]})");
    Game().Place(15, 5);
    // The guard is six units from the player, within the 7 given here, so the alarm gets to him
    // even though he cannot get to the player.
    Enemies().RequestAlarmAroundPosToAttackToPlayer(Player().Position(), 7.f);
    ASSERT_TRUE(IsIn<DefaultEnemyAlarmedLookupState>());
    EXPECT_TRUE(Guard().IsAlarmed());
    EXPECT_TRUE(Reaches<DefaultEnemyIdleState>(10.1f));
    EXPECT_FALSE(Guard().IsAlarmed());
}

TEST_F(Guards, ExamineABodyOnceAndCallTheOthersOver) {
    PlayYard(
        R"({"kind": "Guard", "at": [9, 10, 180]}, {"kind": "Guard", "at": [9, 6, 180]}, {"kind": "Guard", "at": [4, 5, 270]})");
    Game().Place(16, 11);
    Slay(Guard(1));
    ASSERT_TRUE(Reaches<CheckBody>(0.4f));
    EXPECT_TRUE(Guard().IsAlarmed());
    // This guard faces away from the body, so he can only have come because he was called.
    EXPECT_TRUE(IsIn<CheckBody>(2));
    EXPECT_FALSE(Guard(2).IsAlarmed()) << "those who are called only take a look";

    Player().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    ASSERT_TRUE(Reaches<DefaultEnemyIdleState>(25.f));
    // The body still lies there, and ten quiet seconds show that it is not examined again.
    EXPECT_FALSE(Reaches<CheckBody>(10.f));
}

TEST_F(Guards, OverlookAHiddenBody) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10, 180]}, {"kind": "Guard", "at": [9, 6, 180]})");
    // Has to come before the kill. The other guard looks straight at this spot and would notice a
    // body lying in the open.
    Guard(1).SetEnteredToHidePlace(true, HidePlaceType::Grass);
    Slay(Guard(1));
    EXPECT_FALSE(Reaches<CheckBody>(1.f));
}

TEST_F(Guards, GiveUpOnASpotThatTheyCannotReach) {
    PlayYard(R"({"kind": "Guard", "at": [9, 8]})");
    // Leaves him nothing to check but the point itself.
    Settings().EnemiesSettings.ChecksAroundDeadAlly = 0;
    Guard().StateMachine().Enter<CheckBody>(Examination{.point = {15.f, 0.f, 8.f}});
    EXPECT_TRUE(Reaches<DefaultEnemyIdleState>(5.f));
    // He started at x = 9 and the point is at x = 15, so he went as near as he could before giving
    // up.
    EXPECT_GT(Guard().Position().x, 10.5f);
    EXPECT_FALSE(Guard().IsAlarmed());
}

TEST_F(Guards, StaggerFromAHitTurnRoundAndGoBackToWork) {
    PlayYard(R"({"kind": "Veteran", "at": [9, 7]})");
    EXPECT_FALSE(Hit(Guard(), 10.f, {9.f, 0.f, 6.f}));
    ASSERT_TRUE(IsIn<DefaultEnemyDamagedImpulseState>());
    EXPECT_FALSE(Guard().IsCanBeAttacked());
    RunSeconds(0.5f);
    // Hit from z = 6 while standing at z = 7, he is pushed about two units away. He then turns to
    // -kForward, where the hit came from.
    EXPECT_NEAR(Guard().Position().z, 9.f, 0.2f);
    EXPECT_TRUE(Guard().IsCanBeAttacked());
    EXPECT_TRUE(RunUntil([] { return Angle(Guard().Forward(), -kForward) < 10.f; }, 4.f));
    EXPECT_TRUE(Reaches<DefaultEnemyIdleState>(5.f));

    Hit(Guard(), 10.f, Guard().Position());
    EXPECT_TRUE(Reaches<DefaultEnemyIdleState>(6.f)) << "a hit from no direction leaves nowhere to turn to";
}

TEST_F(Guards, DieOncePayOnceAndStayDead) {
    PlayYard(
        R"({"kind": "Guard", "at": [9, 10]}, {"kind": "Guard", "at": [3, 10]}, {"kind": "Guard", "at": [11, 10]})");
    const auto money = [] { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); };
    const int before = money();
    EXPECT_TRUE(Hit(Guard(), 30.f));
    EXPECT_FALSE(Hit(Guard(), 30.f));
    Guard().Kill({}, false);
    // The level's money is split among its three guards, so one death pays a third. The second hit
    // and the Kill add nothing.
    EXPECT_EQ(money() - before, Settings().DefaultMoneyByEnemyLevel / 3);

    // Each of these calls could give a living guard something else to do; a dead one must stay in
    // his death state.
    Guard().SetActionsBlock(true);
    Guard().SetBlind(false);
    Guard().ReturnToWork();
    Guard().SetEnteredToHidePlace(false, HidePlaceType::Grass);
    RunSeconds(1.5f);
    EXPECT_TRUE(IsIn<DefaultEnemyDeathState>());
    EXPECT_TRUE(Guard().IsDraggable());
    EXPECT_EQ(Enemies().LiveEnemies().size(), 2U);
}

TEST_F(Guards, FallAwayFromWhoeverKillsThem) {
    // Both are struck from the side of smaller z, but they face opposite ways: one is hit in the
    // back and the other in the front. Either way the head must come to rest at a larger z.
    PlayYard(R"({"kind": "Guard", "at": [9, 7]}, {"kind": "Guard", "at": [3, 7, 180]})");
    for (const std::size_t guard : {0, 1}) {
        const Vec3 post = Guard(guard).Position();
        Hit(Guard(guard), 30.f, post - kForward);
        RunSeconds(1.f);
        EXPECT_GT(Guard(guard).GetHead()->Position().z, post.z) << "guard " << guard;
    }
}

TEST_F(Guards, LeaveAHintLineThatShowsUntilTheBodyIsHiddenOrGone) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10], "hint": [3, 10]})");
    Slay(Guard());
    const Ref<Node> line = Find<TutorialPath>().GetNode();
    // Runs frames first, so that the line can catch up with the body, and also copes with a line
    // that no longer exists.
    const auto isShown = [&] { return RunFrames(), line && line->IsActive(); };
    EXPECT_TRUE(isShown());
    Guard().SetDragging(true);
    Guard().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    // Reaching the hiding place is not enough while the body is still being dragged; the line goes
    // once it is let go there.
    EXPECT_TRUE(isShown());
    EXPECT_TRUE(Guard().SetDragging(false));
    EXPECT_FALSE(isShown());

    EXPECT_TRUE(Guard().Liquidate(LiquidationType::Lift, true));
    RunFrames();
    EXPECT_FALSE(line);
    EXPECT_FALSE(Guard().GetNode().IsActive());
}

TEST_F(Guards, ShowOneMarkAtATimeAndNoneOnceDead) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10]})",
             {.beforeLaunch = [] { Settings().NoiseSettings.IsUseNoise = false; }});
    const auto shows = [](const char* mark) { return Guard().GetNode().Find(mark)->IsActive(); };
    Guard().TriggerAttentionMark(AttentionMarkType::Exclamation);
    Guard().SetBlind(true);
    // Past the exclamation mark's own time, the question mark that took its place must still be
    // up. Another 0.3 s later it is gone too.
    RunSeconds(Settings().ExclamationMarkTime + 0.2f);
    EXPECT_FALSE(shows("ExclamationMark"));
    EXPECT_TRUE(shows("QuestionMark"));
    RunSeconds(0.3f);
    EXPECT_FALSE(shows("QuestionMark"));

    Guard().TriggerAttentionMark(AttentionMarkType::Exclamation);
    EXPECT_TRUE(shows("ExclamationMark"));
    Slay(Guard());
    EXPECT_FALSE(shows("ExclamationMark"));
}

TEST_F(Guards, SeeThroughADisguiseOnlyAfterWatchingItLongEnough) {
    PlayYard(R"({"kind": "Guard", "at": [3, 8, 180]})",
             {.beforeLaunch = [] { Settings().EnemiesSettings.TimeToSpotPlayerDisguise = 2.f; }});
    const auto attacksWithin = [&](float seconds) {
        // Puts the disguise on again at every check, so that it stays on for the whole wait.
        return RunUntil([] { return Player().SetDisguised(true), IsIn<Attack>(); }, seconds);
    };
    Player().SetDisguised(true);
    Game().Place(3, 4);
    EXPECT_FALSE(attacksWithin(1.5f));
    Game().Place(1, 1);
    EXPECT_FALSE(attacksWithin(3.f));
    Game().Place(3, 4);
    // Had the first 1.5 s still counted, 1.5 + 1.8 = 3.3 s would be well past the limit of 2.
    // Starting from nothing, 1.8 s is too short, and the 0.6 s that follow bring it to 2.4.
    EXPECT_FALSE(attacksWithin(1.8f)) << "the suspicion has drained meanwhile";
    EXPECT_TRUE(attacksWithin(0.6f));
}

} // namespace
} // namespace quietus
