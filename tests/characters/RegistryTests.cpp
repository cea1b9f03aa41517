/*
 * Checks what the EnemiesController knows of the guards as a group: who is left, who can be
 * attacked or dragged, whether an alarm runs and who is blind. Each test lays out a yard, changes
 * a guard or the player, then asks the controller or looks at the effect on the exit, the drag
 * button or the light.
 */
#include "characters/YardTest.h"
#include "level/exits/ExitController.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "platform/render/Light.h"

namespace quietus {
namespace {

using Registry = YardTest;

TEST_F(Registry, OpensTheExitAtOnceExceptOnTheFirstLevel) {
    constexpr auto kTwoGuards = R"({"kind": "Guard", "at": [9, 10]}, {"kind": "Guard", "at": [3, 10]})";
    PlayYard(kTwoGuards);
    EXPECT_TRUE(Find<ExitController>().IsActive());

    PlayYard(kTwoGuards, {.globalLevel = 1});
    Slay(Guard(0));
    EXPECT_FALSE(Find<ExitController>().IsActive());
    // With guard 0 slain, guard 1 is the only one left, and the answer turns on the amount: 30 is
    // enough, 29 is not.
    EXPECT_TRUE(Enemies().IsLastEnemy(Guard(1), 30.f));
    EXPECT_FALSE(Enemies().IsLastEnemy(Guard(1), 29.f));
    Enemies().KillEveryone(true);
    EXPECT_TRUE(Find<ExitController>().IsActive());
}

TEST_F(Registry, TargetsTheNearestEnemyThatNoWallCovers) {
    // Seen from [5, 8], guard 0 is nearest at 2, but the wall at x = 6 lies between. Guard 2 is
    // 2.5 away and guard 1 is 3, so guard 1 comes next once guard 2 cannot be attacked, and a
    // reach of 2.9 finds nobody.
    PlayYard(
        R"({"kind": "Guard", "at": [7, 8, 90]}, {"kind": "Guard", "at": [2, 8, 270]}, {"kind": "Guard", "at": [5, 10.5]})");
    Game().Place(5, 8);
    EXPECT_EQ(Enemies().GetNearestEnemyToPlayerForAttack(4.f), &Guard(2));
    Guard(2).SetAttackable(false);
    EXPECT_EQ(Enemies().GetNearestEnemyToPlayerForAttack(4.f), &Guard(1));
    EXPECT_FALSE(Enemies().GetNearestEnemyToPlayerForAttack(2.9f));
}

TEST_F(Registry, OffersTheFirstBodyInReachUntilItIsHiddenOrGone) {
    PlayYard(R"({"kind": "Guard", "at": [9, 9]}, {"kind": "Guard", "at": [10.5, 9]})");
    bool isButtonShown = false;
    Service<UIEventsCatcher>().OnDragButtonChangeVisible.Connect(this, [&](bool shown) { isButtonShown = shown; });
    DefaultEnemy& first = Guard(0);
    DefaultEnemy& second = Guard(1);
    Slay(first);
    Slay(second);
    Game().Place(10.2f, 8.5f);
    EXPECT_TRUE(isButtonShown);
    EXPECT_EQ(Enemies().CurrentNearestEnemyToPlayerForDrag(), &first) << "although the other is nearer";

    // A hidden first body still keeps its place: the second, though in reach, is offered only once
    // the first is destroyed.
    first.SetEnteredToHidePlace(true, HidePlaceType::Grass);
    RunFrames();
    EXPECT_FALSE(isButtonShown);
    first.GetNode().DestroyNow();
    RunFrames();
    EXPECT_TRUE(isButtonShown);
    second.GetNode().DestroyNow();
    RunFrames();
    EXPECT_FALSE(isButtonShown);
}

TEST_F(Registry, AlarmFlashesTheLightOnlyFromItsCauseUntilItsRestIsOver) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10]})");
    const AlarmController& alarm = Enemies().Alarm();
    const auto green = [] { return Find<Light>().Tint().g; };
    EXPECT_FLOAT_EQ(green(), 1.f);
    EXPECT_EQ(Enemies().GetMoneyByAlarm(), Settings().DefaultMoneyByAlarm);

    Guard().SetAlarmed(true);
    EXPECT_TRUE(RunUntil([&] { return green() < 0.8f; }, 1.f));
    EXPECT_TRUE(alarm.IsAlarmCurrentlyWorking());
    Slay(Guard());
    // The death takes away the alarm's cause. Stopping 0.1 s short of TimeBeforeRestAlarm catches
    // the state in between, where the alarm no longer works but still shows.
    RunSeconds(Settings().AlarmSettings.TimeBeforeRestAlarm - 0.1f);
    EXPECT_FALSE(alarm.IsAlarmCurrentlyWorking());
    EXPECT_TRUE(alarm.IsAlarmCurrentlyVisuallyWorking());
    RunSeconds(3.f);
    EXPECT_FALSE(alarm.IsAlarmCurrentlyVisuallyWorking());
    EXPECT_NEAR(green(), 1.f, 0.01f);
    // The end of the alarm does not bring the money back.
    EXPECT_EQ(Enemies().GetMoneyByAlarm(), 0);
}

TEST_F(Registry, DarknessSparesTheKindsThatSeeInIt) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10]}, {"kind": "Veteran", "at": [3, 10]})");
    Settings().LightSwitchSettings.EnemiesCanSeeThroughDarkness = {GuardData()};
    Enemies().SetBlindEveryone(true);
    EXPECT_FALSE(Guard(0).IsBlinded());
    EXPECT_TRUE(Guard(1).IsBlinded());
}

} // namespace
} // namespace quietus
