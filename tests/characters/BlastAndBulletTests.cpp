/*
 * Tests explosions and bullets in the small yard that YardTest sets up. The explosion tests call
 * ExplosionUtils at chosen points and compare health, glass hits and scorch marks. The bullet
 * tests either fire a projectile by hand along a line of constant z or let an enemy shoot by
 * itself. Distances are picked so that each target is plainly inside or outside the reach.
 */
#include "characters/YardTest.h"
#include "level/explosions/ExplosionUtils.h"
#include "level/projectiles/BaseProjectile.h"
#include "level/projectiles/IProjectilesFactory.h"
#include "level/triggers/BulletsTriggerCatcher.h"

namespace quietus {
namespace {

// Anything that can be shot, across the line z = 5.
constexpr auto kPane = R"({"kind": "Point", "at": [6, 5], "layer": "Glass", "BulletsTriggerCatcher": {},
                           "BoxCollider": {"isTrigger": true, "size": [0.2, 3, 1]}})";

class Explosions : public YardTest {
protected:
    // Fixes the radius at 2 and the damage at 10, the numbers that the positions and health checks
    // below are built on.
    static void Explode(const Vec3& center, ExplosionDamageType type = ExplosionDamageType::DefaultDamageToEveryone) {
        Service<ExplosionUtils>().Explode(center, 2.f, 10.f, {"Bomb", center, true}, true, ExplosionType::Default,
                                          type);
    }
};

TEST_F(Explosions, HurtOrKillEveryoneInTheirRadiusAndAreHeardBeyondIt) {
    struct Case {
        ExplosionDamageType type;
        bool killsGuard, killsPlayer;
    };
    for (const Case& blast : {Case{ExplosionDamageType::DefaultDamageToEveryone, false, false},
                              Case{ExplosionDamageType::KillEveryoneExceptBossAndPlayer, true, false},
                              Case{ExplosionDamageType::KillEveryoneExceptBoss, true, true}}) {
        PlayYard(R"({"kind": "Guard", "at": [4, 6]}, {"kind": "Guard", "at": [9, 4, 90]})");
        Game().Place(4, 3);
        const float health = Player().GetCurrentHealth();
        // The first guard is 1.9 from the centre and the player 1.1, both within the radius of 2.
        // The second guard, about 5 away, can hear the blast but not be hurt.
        Explode({4.f, 0.f, 4.1f}, blast.type);
        EXPECT_EQ(Guard().IsKilled(), blast.killsGuard);
        EXPECT_EQ(Player().IsKilled(), blast.killsPlayer);
        // A bound instead of an exact value, because the killing types take more than the 10 that
        // leaves a guard at 20 of 30.
        EXPECT_LE(Guard().GetCurrentHealth(), 20.f);
        EXPECT_LE(Player().GetCurrentHealth(), health - 10.f);
        EXPECT_EQ(Guard(1).GetCurrentHealth(), 30.f);
        // Having left its post by more than half a unit within 2 seconds counts as going to look.
        const bool comesToLook = RunUntil([] { return DistanceTo(Guard(1), 9, 4) > 0.5f; }, 2.f);
        EXPECT_EQ(comesToLook, !blast.killsPlayer) << "a lost level calms everyone";
    }
}

TEST_F(Explosions, BreakGlassAndScorchOnlyWhereThereIsAFloor) {
    PlayYard(kPane);
    int hits = 0;
    Find<BulletsTriggerCatcher>().OnBulletEntered.Connect(this, [&] { ++hits; });
    // This point is 6.5 from the pane, out of reach, and lies beyond the floor, so neither glass
    // nor scorch may react. The next one is 1 from the pane and on the floor.
    Explode({12.5f, 0.f, 5.f});
    EXPECT_FALSE(Scenes::FindNode("Scorch"));
    EXPECT_EQ(hits, 0);
    Explode({7.f, 0.f, 5.f});
    EXPECT_TRUE(Scenes::FindNode("Scorch"));
    EXPECT_EQ(hits, 1);
}

TEST_F(Explosions, SpareThoseWhoAreListed) {
    PlayYard(R"({"kind": "Guard", "at": [3, 3]})");
    const float health = Player().GetCurrentHealth();
    // The guard stands about 1.4 from the centre and drops from 30 to 20, which shows that the
    // blast did happen while the player was spared.
    Service<ExplosionUtils>().DealDamageAllAroundWithIgnorance({2.f, 0.f, 2.f}, 2.f, 10.f, {}, {Player()});
    EXPECT_EQ(Player().GetCurrentHealth(), health);
    EXPECT_EQ(Guard().GetCurrentHealth(), 20.f);
}

class Bullets : public YardTest {
protected:
    // Fires westward from x = 11, and waits for the bullet's end.
    void Fire(float z, bool hurtsEnemies) {
        const Ref<BaseProjectile> bullet = Guard().Projectiles().Spawn(ProjectileTypes::Straight, {11.f, 0.8f, z},
                                                                       -3.f * kRight, 7.f, {}, hurtsEnemies);
        // The Ref turns false when the bullet is gone, so on return its whole flight is over and
        // health and hits can be compared.
        ASSERT_TRUE(RunUntil([&] { return !bullet; }, 2.f));
    }
};

TEST_F(Bullets, PassAlliesAndPanesStopAtWallsAndHurtThePlayerOnce) {
    PlayYard(std::string(R"({"kind": "Veteran", "at": [9, 5]},)") + kPane);
    int paneHits = 0;
    Find<BulletsTriggerCatcher>().OnBulletEntered.Connect(this, [&] { ++paneHits; });
    const float health = Player().GetCurrentHealth();

    Game().Place(3, 8);
    // This line lies outside the pane, which reaches from z 4.5 to 5.5, so the wall is what ends
    // the bullet.
    Fire(8.f, false);
    EXPECT_EQ(Player().GetCurrentHealth(), health) << "behind the wall";

    Game().Place(3, 5);
    // On its way west the bullet meets the veteran at x 9, the pane at 6 and the player at 3. It
    // must pass the first two and take 7 from the player.
    Fire(5.f, false);
    EXPECT_EQ(Player().GetCurrentHealth(), health - 7.f);
    EXPECT_EQ(Guard().GetCurrentHealth(), 60.f);
    EXPECT_EQ(paneHits, 1);

    Fire(5.f, true);
    // The veteran falls from 60 to 30, not by the 7 that the bullet was given. The pane's count
    // stays at 1 because the bullet ends at the veteran, before the glass.
    EXPECT_EQ(Guard().GetCurrentHealth(), 30.f) << "friendly fire does a fixed damage";
    EXPECT_EQ(paneHits, 1);
}

TEST_F(Bullets, OfAGuardLandAtOnceAndShatterTheGlassBetween) {
    Play(R"({"plan": ["#####", "#.A.#", "#...#", "#.=.#", "#...#", "#.P.#", "#####"],
        "things": [{"kind": "Guard", "at": ["A", 180]}]})");
    int hits = 0;
    Find<BulletsTriggerCatcher>().OnBulletEntered.Connect(this, [&] { ++hits; });
    // The wait ends with the first health lost, so a single hit on the glass means that this same
    // shot went through it.
    ASSERT_TRUE(RunUntil([] { return HealthLost() > 0.f; }, 2.f));
    EXPECT_EQ(hits, 1);
}

TEST_F(Bullets, OfAVeteranReachAPlayerWhoStandsStill) {
    PlayYard(R"({"kind": "Veteran", "at": [3, 8, 180]})");
    const float health = Player().GetCurrentHealth();
    Game().Place(3, 4);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindFirst<BaseProjectile>() != nullptr; }, 1.f));
    // The bullet exists but the player is still unhurt: a veteran's shot has to travel.
    EXPECT_EQ(Player().GetCurrentHealth(), health);
    EXPECT_TRUE(RunUntil([&] { return Player().GetCurrentHealth() < health; }, 1.f));
}

} // namespace
} // namespace quietus
