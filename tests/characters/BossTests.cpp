/*
 * Plays boss fights in the yard: how a boss watches, notices the player, attacks, gives up and
 * runs along its path when hit. PlayBoss builds the level, Provoke puts the player in view and
 * waits for the fight, and ResumesWork waits for the end of a run. A hit sends the boss to its
 * next path point, and it cannot be attacked until it gets there. Many tests therefore alternate a
 * hit with ResumesWork and then look at the position.
 */
#include "characters/YardTest.h"
#include "characters/bosses/AbstractBoss.h"
#include "characters/enemies/base/WeaponController.h"
#include "characters/vision/FieldOfView.h"
#include "level/exits/ExitController.h"
#include "level/hazards/bombs/AutomaticBomb.h"
#include "level/projectiles/BaseProjectile.h"
#include "level/props/CustomPath.h"

namespace quietus {
namespace {

class Boss : public YardTest {
protected:
    // It starts at [9, 9], facing down the yard, and does not see the player's start.
    void PlayBoss(std::string_view kind, std::string_view set = "{}") {
        // Doubled braces are literal ones for fmt, and `set` is a JSON object that overrides the
        // boss's own fields. Each path entry is x, z and the heading on arrival, where 180 faces
        // down the yard and 0 up.
        PlayYard(fmt::format(R"({{"kind": "{}", "set": {}, "path": [[9, 9, 180], [3, 9, 90], [9, 3, 0], [3, 5, 0]]}})",
                             kind, set),
                 {.kind = "Boss"});
    }

    // Looks the boss up on each call, so it gives the present one after another PlayBoss.
    static AbstractBoss& TheBoss() { return Find<AbstractBoss>(); }
    // The first flag is off during a run and the second is off while the boss is roused, so
    // together they mean that it stands and fights.
    static bool IsFighting() { return TheBoss().IsCanBeAttacked() && !TheBoss().IsCanAttack(); }
    [[nodiscard]] bool Provoke() {
        // Four units in front of the boss's starting point. The wait is long because a cone that
        // swings may be looking elsewhere at first.
        Game().Place(9, 5);
        return RunUntil(IsFighting, 8.f);
    }
    // Returns at once when the boss is not running, so call it after a hit and not as a plain
    // delay.
    [[nodiscard]] bool ResumesWork() {
        return RunUntil([] { return TheBoss().IsCanBeAttacked(); }, 4.f);
    }
};

TEST_F(Boss, EachKindHurtsAStandingPlayerOnItsOwnRhythmAndGivesUpOutOfSight) {
    struct Case {
        std::string kind;
        float firstHurt; // seconds from the sighting
        int hits;        // of one attack
        bool isBomb;
    };
    const Case cases[] = {{"BossRunner", 0.9f, 3, false},
                          {"BossWatcher", 0.85f, 4, false},
                          {"BossCowboy", 0.8f, 2, false},
                          {"BossThrower", 1.7f, 1, true},
                          {"BossBomber", 1.4f, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlayBoss(c.kind);
        ASSERT_TRUE(Provoke());
        EXPECT_EQ(TheBoss().IsAlarmed(), c.kind != "BossBomber");
        // Counts from the moment that Provoke returned, which is when the fight was first seen to
        // be on.
        EXPECT_NEAR(SecondsUntil([] { return HealthLost() > 0.f; }), c.firstHurt, 0.15f);
        // Lets the rest of the attack land, so the loss is that of the whole attack: a BossWatcher
        // must take four times its damage, a bomb thrower one MineDamage.
        RunSeconds(0.5f);
        const float each = c.isBomb ? Settings().BombsSettings.MineDamage : TheBoss().GetDamage();
        EXPECT_NEAR(HealthLost(), static_cast<float>(c.hits) * each, 0.01f);

        Game().Place(1, 1);
        EXPECT_TRUE(RunUntil([] { return TheBoss().IsCanAttack(); }, 2.f));
        EXPECT_FALSE(TheBoss().IsAlarmed());
    }
}

TEST_F(Boss, EachKindIsBeatenBlowByBlowAlongItsPathAndOpensTheExit) {
    for (const std::string name : {"Runner", "Watcher", "Thrower", "Bomber", "Cowboy"}) {
        for (const auto& [prefix, blows] : {std::pair("Boss", 3), std::pair("EliteBoss", 4)}) {
            SCOPED_TRACE(prefix + name);
            PlayBoss(prefix + name);
            for (int blow = 0; blow < blows; ++blow) {
                ASSERT_TRUE(ResumesWork());
                // Checked before each blow, so the exit must still be closed when the boss has one
                // blow left.
                EXPECT_FALSE(Find<ExitController>().IsActive());
                // The blow's index is also the path point where the boss should be waiting: the
                // first finds it at [9, 9], the second at [3, 9]. An elite's four blows use the
                // whole path.
                const Vec3 point = TheBoss().Path()->GetPointPos(blow);
                EXPECT_LT(HorizontalDistance(TheBoss().Position(), point), 0.3f);

                const float health = TheBoss().GetCurrentHealth();
                // Starts two units below the boss and walks up into it, so the blow is struck by
                // the player's own attack and not by a direct call.
                Game().Place(point.x, point.z - 2.f);
                Game().Stick({0.f, 1.f});
                ASSERT_TRUE(RunUntil([&] { return TheBoss().GetCurrentHealth() < health; }, 3.f));
                Game().Stick({0.f, 0.f});
                // Holds after a blow that sends it running and after the one that kills it.
                EXPECT_FALSE(TheBoss().IsCanBeAttacked());
            }
            EXPECT_TRUE(TheBoss().IsKilled());
            EXPECT_FALSE(TheBoss().IsDraggable());
            EXPECT_FALSE(Player().IsKilled());
            EXPECT_TRUE(Find<ExitController>().IsActive());
        }
    }
}

TEST_F(Boss, StaysKillableAfterItsLastPathPoint) {
    PlayBoss("BossRunner");
    // Three hits bring it to the last point, [3, 5]. The fourth and fifth have nowhere to send it,
    // yet it must become attackable again and stay there.
    for (int hit = 0; hit < 5; ++hit) {
        Hit(TheBoss(), 1.f);
        ASSERT_TRUE(ResumesWork());
    }
    EXPECT_LT(DistanceTo(TheBoss(), 3, 5), 0.3f);
}

TEST_F(Boss, ASecondHitSkipsAPointAndALethalOneCancelsTheRun) {
    PlayBoss("BossBomber");
    Hit(TheBoss(), 1.f);
    // Still on its way to [3, 9] here, so the second hit sends it on to [9, 3] without a stop.
    RunSeconds(0.3f);
    Hit(TheBoss(), 1.f);
    ASSERT_TRUE(ResumesWork());
    EXPECT_LT(DistanceTo(TheBoss(), 9, 3), 0.3f);
    EXPECT_LT(Angle(TheBoss().Forward(), kForward), 1.f);

    // This hit would start the run to [3, 5]. The killing one follows at once, and after 2 seconds
    // the body must still lie at [9, 3].
    Hit(TheBoss(), 1.f);
    Slay(TheBoss());
    RunSeconds(2.f);
    EXPECT_LT(DistanceTo(TheBoss(), 9, 3), 0.3f);
    EXPECT_EQ(TheBoss().StateMachine().ActiveStateName(), "BossRunnerDeathState");
}

// A run counts as arrived within 0.2 of its point: from further off the boss runs on, from nearer it only turns.
TEST_F(Boss, ARunArrivesWithinAFifthOfAUnitOfItsPoint) {
    for (const float offset : {0.22f, 0.18f}) {
        SCOPED_TRACE(offset);
        PlayBoss("BossRunner");
        Hit(TheBoss(), 1.f);
        // Set down right beside the point it was told to run to, after the hit, so the distance
        // left is `offset` exactly.
        TheBoss().Mover().SetExactPoint({3.f + offset, 0.f, 9.f});
        ASSERT_TRUE(ResumesWork());
        EXPECT_LT(DistanceTo(TheBoss(), 3, 9), 0.2f);
        if (offset < 0.2f) {
            // From 0.18 away it only turns, so the distance must not change. From 0.22 the check
            // above can pass only if it moved.
            EXPECT_NEAR(DistanceTo(TheBoss(), 3, 9), offset, 0.001f);
        }
    }
}

// Slow frames make long strides, and the last of them ends on the point instead of crossing it back and forth.
TEST_F(Boss, ARunEndsOnItsPointInSlowFramesToo) {
    // Different frame lengths and starts leave the last stride at different distances from the
    // point.
    for (const auto& [framesPerSecond, start] : {std::pair{15.f, 9.1f}, std::pair{18.f, 9.f}, std::pair{22.f, 9.3f}}) {
        SCOPED_TRACE(framesPerSecond);
        PlayBoss("BossRunner");
        Hit(TheBoss(), 1.f);
        TheBoss().Mover().SetExactPoint({start, 0.f, 9.f});
        // Four seconds' worth of frames, 60 of them at 15 per second. Frames left over at the end
        // mean that it arrived in time.
        int frames = RoundToInt(4.f * framesPerSecond);
        for (; frames > 0 && !TheBoss().IsCanBeAttacked(); --frames) {
            Game().Frame(1.f / framesPerSecond);
        }
        EXPECT_GT(frames, 0);
        EXPECT_LT(DistanceTo(TheBoss(), 3, 9), 0.01f);
    }
}

TEST_F(Boss, AHitCancelsAThrowButNotABurst) {
    for (const char* kind : {"BossThrower", "BossBomber"}) {
        SCOPED_TRACE(kind);
        PlayBoss(kind);
        ASSERT_TRUE(Provoke());
        // Their bombs first hurt after 1.7 and 1.4 seconds, so half a second in the throw has
        // begun and no bomb is out.
        RunSeconds(0.5f);
        Hit(TheBoss(), 1.f);
        EXPECT_FALSE(RunUntil([] { return bool(Scenes::FindFirst<AutomaticBomb>()); }, 1.5f));
    }
    PlayBoss("BossRunner");
    ASSERT_TRUE(Provoke());
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::FindFirst<BaseProjectile>()); }));
    Slay(TheBoss());
    RunSeconds(1.5f);
    // One bullet costs the damage once and two cost it twice, so more than 1.5 times proves that
    // bullets went on after the death.
    EXPECT_GT(HealthLost(), 1.5f * TheBoss().GetDamage());
}

TEST_F(Boss, BulletsDoNotFlyOverWalls) {
    for (const char* kind : {"BossRunner", "BossCowboy"}) {
        SCOPED_TRACE(kind);
        PlayBoss(kind);
        ASSERT_TRUE(Provoke());
        // Moving the player as soon as the first bullet exists means that it too must miss, since
        // no loss at all is allowed.
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::FindFirst<BaseProjectile>()); }));
        Game().Place(4.5f, 8); // the rest of the burst is aimed at the wall
        RunSeconds(1.5f);
        EXPECT_EQ(HealthLost(), 0.f);
    }
}

TEST_F(Boss, EachWatchMovesItsConeItsOwnWay) {
    struct Case {
        std::string kind;
        float turn; // the farthest from straight down the yard, in degrees
        float narrowest;
    };
    const Case cases[] = {{"BossRunner", 180.f, 70.f},
                          {"BossWatcher", 0.f, 14.f},
                          {"BossCowboy", 78.f, 70.f},
                          {"BossBomber", 0.f, 130.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlayBoss(c.kind);
        // Refers to the present boss's cone, so it must be fetched again after each PlayBoss.
        const FieldOfView& cone = *TheBoss().Views().Views().at(0);
        float turn = 0.f;
        float narrowest = 360.f;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            // Keeps the widest turn and the smallest angle of 300 frames, so a swing is measured
            // at its extremes wherever it began. A turn of 0 means that the cone never left
            // straight down.
            turn = std::max(turn, Angle(cone.Forward(), -kForward));
            narrowest = std::min(narrowest, cone.GetViewAngle());
        }
        EXPECT_NEAR(turn, c.turn, 3.f);
        EXPECT_NEAR(narrowest, c.narrowest, 1.f);
    }
}

TEST_F(Boss, ARunnerThatMayHideIsUnarmedAndBlindUntilItHasLeftEveryHidingPlace) {
    const auto isShown = [] {
        return TheBoss().Weapon()->IsActiveAndEnabled() && TheBoss().Views().Views().at(0)->IsActiveAndEnabled();
    };
    PlayBoss("BossRunner");
    // Without isCanHide, entering a hiding place changes nothing.
    TheBoss().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    EXPECT_FALSE(TheBoss().IsHide());

    PlayBoss("BossRunner", R"({"isCanHide": true})");
    // Places are counted, since they can overlap: two entries and one exit leave one, and the boss
    // stays hidden. The second exit brings the count to zero and shows it again.
    for (const bool entered : {true, true, false}) {
        TheBoss().SetEnteredToHidePlace(entered, HidePlaceType::Grass);
        EXPECT_FALSE(isShown());
    }
    TheBoss().SetEnteredToHidePlace(false, HidePlaceType::Grass);
    EXPECT_TRUE(isShown());
}

} // namespace
} // namespace quietus
