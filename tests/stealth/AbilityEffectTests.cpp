/*
 * Checks abilities by what they change for a guard or for the player's survival, not by their
 * stored values. Most tests play the same scene without the ability and with it, so that the plain
 * run proves that the scene would otherwise have the opposite outcome. Guards are turned by hand
 * at the moment the test needs them to look, and elapsed time is compared where an effect is one
 * of speed or endurance.
 */
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "level/hiding/GrassChunk.h"
#include "platform/time/Time.h"
#include "stealth/StealthTest.h"

namespace quietus {
namespace {

using enum AbilityType;

class AbilityEffects : public StealthTest {
protected:
    // None stands for the plain run and is not granted.
    void PlayOwning(AbilityType ability, std::string_view things, const RoomOptions& room = {}) {
        PlayWith(things, room);
        if (ability != None) {
            Grant(ability);
        }
    }
    static std::size_t GrassCount() { return Scenes::FindAll<GrassChunk>().size(); }
};

// Yaw 90 looks along x, away from a player who comes from the left. A later Stare at 270 turns him
// round to face them.
constexpr std::string_view kGuardLookingAway = R"({"kind": "Guard", "at": [6, 3, 90]})";

TEST_F(AbilityEffects, StandingStillHidesFromAGuardAndMovingGivesThePlayerAway) {
    for (const AbilityType ability : {None, Invisibility, GrassHide}) {
        SCOPED_TRACE(EnumName(ability));
        PlayOwning(ability, kGuardLookingAway);
        WalkTo(2.f, 3.f);
        Stare(Guard(), 270.f);
        EXPECT_EQ(IsDisturbedWithin(2.f), ability == None);
        // The abilities hide only a player who stands still: a walk towards the guard must alarm
        // him in all three runs.
        EXPECT_TRUE(Steer(
            {4.f, 0.f, 3.f}, [] { return Guard().IsAlarmed(); }, 1.5f));
    }
}

TEST_F(AbilityEffects, ADisguiseLetsThePlayerCrossAGuardsView) {
    for (const AbilityType ability : {None, EnemyDisguise}) {
        PlayOwning(ability, R"({"kind": "Guard", "at": [6, 5, 180]})");
        WalkTo(2.f, 2.5f);
        // Stops at whichever comes first, the alarm or the far side, and the next line tells which
        // it was.
        EXPECT_TRUE(Steer({11.f, 0.f, 2.5f}, [] { return Guard().IsAlarmed() || Player().Position().x > 10.f; }));
        EXPECT_EQ(Guard().IsAlarmed(), ability == None);
    }
}

TEST_F(AbilityEffects, GrassSproutsOnceEvenInAPauseHidesNoOneElseAndGoesWhenLeft) {
    PlayWith(R"({"kind": "Guard", "at": [9, 3, 90]})");
    Time::SetScale(0.f);
    RunFrames();
    // Granted while time stands still. The count of 1 rules out both grass that waits for the
    // clock and a fresh patch on each frame.
    Grant(GrassHide);
    RunSeconds(0.5f);
    EXPECT_EQ(GrassCount(), 1u);

    Time::SetScale(1.f);
    Slay(Guard());
    Guard().DeactivateNavAgent();
    // Lays the dead guard on the player's own spot, inside the grass, which must hide the player
    // alone.
    Guard().GetNode().SetPosition(Player().Position());
    RunSeconds(0.5f);
    EXPECT_TRUE(Player().IsHide());
    EXPECT_FALSE(Guard().IsHide());

    // HeadFor keeps the stick held, so the player is still moving at the check and has no chance
    // to sprout new grass by standing still.
    HeadFor(4.f, 1.f);
    EXPECT_EQ(GrassCount(), 0u);
    EXPECT_FALSE(Player().IsHide());
}

TEST_F(AbilityEffects, BalloonsLeaveNoBodyAndSilenceNoSoundForTheNextGuard) {
    // Guard() is the witness, who looks away, and Guard(1) is the victim.
    constexpr std::string_view kPair = R"({"kind": "Guard", "at": [7, 4, 90]}, {"kind": "Guard", "at": [4, 4, 0]})";
    for (const AbilityType ability : {None, AutomaticBalloonsLiquidation}) {
        PlayOwning(ability, kPair);
        Stab(Guard(1));
        // Takes the player away from the body before the witness turns, so that the body is what
        // he reacts to.
        WalkTo(1.f, 1.f);
        RunSeconds(1.f);
        Stare(Guard(), 270.f);
        EXPECT_EQ(Reaches<DefaultEnemyCheckBodyState>(2.f), ability == None);
    }
    for (const AbilityType ability : {None, NoNoise}) {
        PlayOwning(ability, kPair, {.globalLevel = 50});
        Stab(Guard(1));
        // No Stare in this part, as it would keep overwriting the turn that is measured. The
        // witness starts out facing right, so more than 30 degrees means that he heard the stab.
        EXPECT_EQ(RunUntil([] { return Angle(Guard().Forward(), kRight) > 30.f; }, 3.f), ability == None);
    }
}

TEST_F(AbilityEffects, SpeedShortensTheRunPastAGuard) {
    const auto secondsToCross = [&](AbilityType ability) {
        PlayOwning(ability, kGuardLookingAway);
        const double start = Time::Now();
        HeadFor(1.f, 11.f);
        return Time::Now() - start;
    };
    // The time without the ability is divided by the time with it: 10 seconds against 8 would give
    // 1.25.
    EXPECT_NEAR(secondsToCross(None) / secondsToCross(Speedup), 1.25, 0.08);
}

TEST_F(AbilityEffects, HealsArmourAndAnExtraLifeEachCostTheGuardMoreShots) {
    const auto secondsUnderFire = [&](AbilityType ability) {
        PlayWith(kGuardLookingAway);
        WalkTo(3.f, 3.f);
        // The hit comes before the grant, so that armour can't soften it and the heals find lost
        // health to restore.
        Hit(Player(), Player().GetCurrentHealth() - 10.f);
        if (ability != None) {
            Grant(ability);
        }
        Stare(Guard(), 270.f);
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([] { return Player().IsKilled(); }, 20.f));
        return Time::Now() - start;
    };
    const double unaided = secondsUnderFire(None);
    for (const AbilityType ability : {Armor, HealWeak, HealStrong, Revive}) {
        // A margin of one shooting interval means at least another shot, not just a difference of
        // a few frames.
        EXPECT_GT(secondsUnderFire(ability), unaided + GuardData().TimeBetweenShooting) << EnumName(ability);
    }
}

} // namespace
} // namespace quietus
