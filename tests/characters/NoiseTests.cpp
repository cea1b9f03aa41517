/*
 * Plays noises to guards in the yard and reads two outcomes: how far a guard's NoiseBar has
 * filled, and whether the guard goes to check the source. A noise comes either through the
 * EnemiesController, which decides who hears it, or straight to one guard through AddNoise.
 */
#include "characters/YardTest.h"
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "characters/enemies/states/WorkStates.h"
#include "characters/noise/NoiseBar.h"
#include "characters/noise/NoiseField.h"

namespace quietus {
namespace {

class Noise : public YardTest {
protected:
    // Inactive bars are searched too, so a guard that has heard nothing can still be read.
    static float Fill(std::size_t guard = 0) {
        return Guard(guard).GetComponentInChildren<NoiseBar>(Search::IncludeInactive)->Fill();
    }
    static bool IsRingShown() { return Scenes::FindFirst<NoiseField>() != nullptr; }
};

TEST_F(Noise, DrawsTheGuardsInRangeThatNoWallShieldsForOneQuietLook) {
    // The noise at [4, 8] is 3 away from guard 0, 4 from guard 1 with the wall at x = 6 in
    // between, and about 8.1 from guard 2. The player waits in the strip beyond x = 14, which no
    // guard can walk to.
    PlayYard(
        R"({"kind": "Guard", "at": [4, 11]}, {"kind": "Guard", "at": [8, 8, 90]}, {"kind": "Guard", "at": [11, 4, 90]})");
    Game().Place(16, 11);
    Enemies().SpawnConstantNoise({4.f, 0.f, 8.f}, NoiseProducerType::Bottle, {}, true);
    EXPECT_TRUE(IsRingShown());
    ASSERT_TRUE(Reaches<DefaultEnemyCheckBodyState>(1.f));
    EXPECT_EQ(Fill(1), 0.f) << "behind the wall";
    EXPECT_EQ(Fill(2), 0.f) << "too far";

    EXPECT_TRUE(RunUntil([] { return DistanceTo(Guard(), 4, 8) < 1.f; }, 2.f));
    EXPECT_TRUE(Reaches<DefaultEnemyIdleState>(3.f));
    EXPECT_FALSE(Enemies().Alarm().IsAlarmTriggered());
    EXPECT_FALSE(IsRingShown());
}

TEST_F(Noise, CanBeShownAsAPlainCircleInstead) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10]})");
    Settings().NoiseSettings.IsNoisePhysical = false;
    Enemies().SpawnConstantNoise({4.f, 0.f, 4.f}, NoiseProducerType::Bottle, {}, true);
    EXPECT_FALSE(IsRingShown());
    EXPECT_TRUE(Scenes::FindNode("NoiseLine"));
    RunSeconds(1.f);
    EXPECT_FALSE(Scenes::FindNode("NoiseLine"));
}

TEST_F(Noise, AFaintOneDrainsAwayButTwoAddUp) {
    PlayYard(R"({"kind": "Guard", "at": [9, 10]})");
    const Vec3 source(9.f, 0.f, 6.f);
    Guard().AddNoise(0.3f, 1.f, source);
    // Rise and rest add up to 4 s, so 3.9 s catches the last moment at the full 0.3. The next 1.8
    // s cover the end of the rest and the whole way down to 0.
    RunSeconds(3.9f); // 1.5 s to rise, then 2.5 s of rest
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    RunSeconds(1.8f);
    EXPECT_EQ(Fill(), 0.f);

    Guard().AddNoise(0.3f, 1.f, source);
    Guard().AddNoise(0.3f, 1.f, source);
    EXPECT_FALSE(Reaches<DefaultEnemyCheckBodyState>(2.4f));
    EXPECT_TRUE(Reaches<DefaultEnemyCheckBodyState>(0.2f));

    Guard().AddNoise(0.1f, 1.f, {3.f, 0.f, 11.f});
    EXPECT_TRUE(RunUntil([] { return DistanceTo(Guard(), 3, 11) < 1.f; }, 3.f)) << "a new noise wins over the old one";
}

TEST_F(Noise, BlowsAreSilentEarlyInTheCampaignAndNeverHeardByTheirVictim) {
    for (const int level : {19, 50}) {
        PlayYard(R"({"kind": "Guard", "at": [9, 10]}, {"kind": "Guard", "at": [11, 10]})", {.globalLevel = level});
        // The victim is listed as an exception, so its bar stays at 0 on both levels, while guard
        // 1, 2 away, hears the blow on level 50 alone. Nobody is hit here; the noise is spawned by
        // itself.
        Enemies().SpawnBalancableNoise(Guard().Position(), NoiseProducerType::EnemyDeathByPlayerHit, {Guard()}, false);
        RunFrames(5);
        EXPECT_EQ(Fill(0), 0.f);
        EXPECT_EQ(Fill(1) > 0.f, level == 50);
        EXPECT_EQ(IsRingShown(), level == 50);
    }
}

} // namespace
} // namespace quietus
