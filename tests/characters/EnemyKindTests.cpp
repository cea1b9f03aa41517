/*
 * Puts an enemy of a given kind in a yard and checks how it attacks, reacts, dies and pays out,
 * mostly by running the game until a state, a sound or a loss of health shows up. Tests tune the
 * kind's data in the beforeLaunch hook, before the enemy goes to work. Waiting advances the game,
 * so each measured time counts from where the previous wait ended, and reordering the checks
 * changes what they measure. Bullets are recorded frame by frame, and the tests work out bursts
 * and sweep angles from the record.
 */
#include "characters/YardTest.h"
#include "economy/rewards/BoxInfo.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/scenes/GameScenes.h"
#include "level/drops/Dropable.h"
#include "level/explosions/ExplosionUtils.h"
#include "level/projectiles/BaseProjectile.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

#include <set>

namespace quietus {
namespace {

class EnemyKinds : public YardTest {
protected:
    // It stands at [9, 9], facing down the yard.
    void PlayKind(std::string_view kind, const RoomOptions& room = {}) {
        PlayYard(fmt::format(R"({{"kind": "{}", "at": [9, 9, 180]}})", kind), room);
    }

    // Looks the enemy up on every call, so that lambdas without captures can use it and a loop
    // that plays one yard after another keeps no reference to an earlier enemy.
    static HostileCharacter& Subject() { return Find<HostileCharacter>(); }
    static std::string State() { return Subject().StateMachine().ActiveStateName(); }
    static EnemyData& DataOf(const std::string& kind) {
        return *Content::Load<EnemyData>("characters/enemies/data:" + kind);
    }
    static Node& Part(std::string_view name) { return *Subject().GetNode().FindDescendant(name); }
    // Goes by the node and not by the state, because a slain bomber is already in a death state
    // while his blast is still to come.
    static bool HasBlownUp() { return !Subject().GetNode().IsActive(); }

    // Puts the player four units in front of the enemy and takes the moment he can no longer be
    // attacked as the start of the wind-up.
    [[nodiscard]] bool StartsWindingUp() {
        Game().Place(9, 5);
        return RunUntil([] { return !Subject().IsCanBeAttacked(); }, 2.f);
    }
    // The list also holds sounds that have been stopped, so finding the clip is not enough.
    bool IsSprayHeard() {
        return std::ranges::any_of(Game().Devices().speakers.heard,
                                   [](const auto& sound) { return sound.clip == "ToxicSpray" && !sound.isStopped; });
    }

    struct Shots {
        std::vector<float> times; // seconds from the start of the recording to the end of the frame
        std::vector<Vec3> directions;
    };
    // The length of each frame, by its number from 0.
    using FrameRate = std::function<float(int)>;
    static float Steady(int) { return Playtest::kFrameSeconds; }

    // Compares the projectiles in the scene after each frame with those already known. Bullets in
    // flight before the recording are known from the start and left out, and each new one is
    // recorded once, with its direction in the frame it is first seen. The last frame may run a
    // little past the requested time.
    Shots RecordShots(float seconds, const FrameRate& frameSeconds = Steady) {
        Shots shots;
        std::vector<Ref<BaseProjectile>> known = Scenes::FindAll<BaseProjectile>();
        float time = 0.f;
        for (int frame = 0; time < seconds; ++frame) {
            Game().Frame(frameSeconds(frame));
            time += Time::DeltaTime();
            for (const Ref<BaseProjectile>& bullet : Scenes::FindAll<BaseProjectile>()) {
                if (std::ranges::count(known, bullet) == 0) {
                    known.push_back(bullet);
                    shots.times.push_back(time);
                    shots.directions.push_back(bullet->Forward());
                }
            }
        }
        return shots;
    }

    // A bonus enemy who always carries 7 money.
    void PlayBonus() {
        PlayKind("BonusEnemy", {.beforeLaunch = [] {
                     DataOf("BonusEnemy").DropData->Configs = {{1.f, {7, 7}, RewardableType::Money}};
                 }});
    }
    static int Money() { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); }
};

// The stimuli hit the same enemy one after another, so this also shows that none leaves something
// behind that spoils the next. Being back at work takes three things at once: the kind's own
// working state, being open to attack and standing within 0.3 of the starting point. After the
// enemy's death the same stimuli run again and must not wake it.
TEST_F(EnemyKinds, EveryKindTakesEveryStimulusAndGetsBackToWork) {
    using Stimulus = std::pair<const char*, std::function<void()>>;
    const Vec3 near{7.f, 0.f, 5.f};
    const Stimulus stimuli[] = {
        {"noise", [&] { Enemies().SpawnConstantNoise(near, NoiseProducerType::Bottle, {}, true); }},
        {"laser", [&] { Enemies().RequestAlarmAroundPosToLaserCheck(near, 20.f); }},
        {"body",
         [&] {
             Slay(Guard());
             Enemies().RequestAlarmAroundPosToCheckDeadAlly(Guard(), 30.f);
         }},
        {"blindness",
         [&] {
             Enemies().SetBlindEveryone(true);
             RunSeconds(1.f);
             Enemies().SetBlindEveryone(false);
         }},
        {"gas", [&] { Subject().TakeDamage(1.f, DamageTypes::Toxic, {}, Subject().Position()); }},
        {"blast",
         [&] {
             Service<ExplosionUtils>().Explode(Subject().Position(), 1.f, 1.f, {}, true, ExplosionType::Default,
                                               ExplosionDamageType::DefaultDamageToEveryone);
         }},
        {"hit", [&] { Hit(Subject(), 1.f); }},
        {"alarm",
         [&] {
             Game().Place(1, 1);
             Enemies().RequestAlarmAroundPosToAttackToPlayer(near, 20.f);
             RunSeconds(0.2f);
             // The alarm is called off after only 0.2 s, so the way back to work starts in the
             // middle of the hunt.
             Enemies().CalmdownAliveEnemies();
         }},
        {"sight", [&] {
             Game().Place(9, 5);
             RunSeconds(0.3f);
         }}};
    const std::pair<std::string, std::string> kinds[] = {{"Bomber", "DefaultEnemyIdleState"},
                                                         {"Toxic", "DefaultEnemyIdleState"},
                                                         {"CrazyGunguy", "DefaultEnemyIdleState"},
                                                         {"MachineGunguy", "MachineGunguyAttackState"},
                                                         {"BonusEnemy", "DefaultEnemyIdleState"},
                                                         {"BossRunner", "BossRunnerIdleRotationState"},
                                                         {"BossWatcher", "BossRunnerIdleWidingViewState"},
                                                         {"BossThrower", "BossRunnerIdleRotationState"},
                                                         {"BossBomber", "BossIdleState"},
                                                         {"BossCowboy", "BossCowboyIdleRotatingState"}};
    for (const auto& [kind, work] : kinds) {
        SCOPED_TRACE(kind);
        // Kinds whose names start with "Boss" get their spot as a path of one point, the others as
        // a post. Doubled braces come out as single ones. The guard is there to be the dead ally
        // of the "body" stimulus.
        PlayYard(fmt::format(
            R"({{"kind": "{}", "at": [9, 9, 180], "{}": [[9, 9, 180]]}}, {{"kind": "Guard", "at": [15, 10, 0]}})", kind,
            kind.starts_with("Boss") ? "path" : "post"));
        for (const auto& [name, stimulate] : stimuli) {
            SCOPED_TRACE(name);
            stimulate();
            Game().Place(16, 1); // where no search can find them
            // Gives the stimulus time to take hold. Without this wait, isAtWork could be true on
            // its first check, before the enemy has reacted at all.
            RunSeconds(0.7f);
            const auto isAtWork = [&] {
                return State() == work && Subject().IsCanBeAttacked() && DistanceTo(Subject(), 9, 9) < 0.3f;
            };
            ASSERT_TRUE(RunUntil(isAtWork, 25.f)) << State();
            EXPECT_FALSE(Subject().IsAlarmed());
            // Keeps the damage of one stimulus from adding up with that of the next and killing
            // the player halfway through.
            Player().Heal(100.f);
        }
        Slay(Subject());
        for (const auto& [name, stimulate] : stimuli) {
            stimulate();
            // Kinds may have death states of their own, so only the end of the name is compared.
            EXPECT_THAT(State(), testing::EndsWith("DeathState")) << name;
        }
    }
}

TEST_F(EnemyKinds, ABomberShowsHisBlastForASecondAndDiesInItWhateverHisHealth) {
    PlayKind("Bomber", {.beforeLaunch = [] { DataOf("Bomber").Health = 500; }});
    ASSERT_TRUE(StartsWindingUp());
    RunSeconds(0.5f);
    EXPECT_TRUE(Part("ExplosionRadius").IsActive());
    // Half a second of the wind-up has already run, so the other half completes the second.
    EXPECT_NEAR(SecondsUntil(HasBlownUp), 0.5f, 0.05f);
    EXPECT_NEAR(HealthLost(), Subject().GetExplosionDamage(), 0.01f);
    EXPECT_TRUE(Enemies().IsAllEnemiesKilled());
}

// Death alone leaves the wind-up running, so the blast still comes; liquidating the body cancels
// it. The wait of 1.1 s just covers the one-second wind-up and is far shorter than the five
// seconds after which a dead body goes off by itself, so a blast seen here belongs to the wind-up.
TEST_F(EnemyKinds, OnlyDisposingOfHisBodyStopsABombersWindUp) {
    for (const bool isDisposedOf : {false, true}) {
        PlayKind("Bomber");
        ASSERT_TRUE(StartsWindingUp());
        Slay(Subject());
        if (isDisposedOf) {
            Subject().Liquidate(LiquidationType::Balloons, false);
        }
        RunSeconds(1.1f);
        EXPECT_EQ(HasBlownUp(), !isDisposedOf);
    }
}

TEST_F(EnemyKinds, ABomberIgnoresAPlayerHeCannotReach) {
    PlayYard(R"({"kind": "Bomber", "at": [14, 5, 270]})");
    Game().Place(11, 5);
    RunSeconds(1.f);
    // Proves that the player, three units in front of him, is in view. Otherwise the idle state
    // below could just mean that he had noticed nobody.
    EXPECT_TRUE(Subject().IsSeePlayer());
    EXPECT_EQ(State(), "DefaultEnemyIdleState");
}

TEST_F(EnemyKinds, ExplosiveBodiesGoOffFiveSecondsAfterTheyWereLastPutDown) {
    for (const char* kind : {"Bomber", "Toxic"}) {
        SCOPED_TRACE(kind);
        PlayKind(kind);
        Slay(Subject());
        RunSeconds(3.f);
        // Three seconds on the ground and three in the player's hands make six, more than the five
        // of the fuse, so a fuse that ran on while dragging would have gone off by now. The check
        // below expects the full 5 s again and not the 2 s that were left.
        Subject().SetDragging(true);
        RunSeconds(3.f);
        Subject().SetDragging(false);
        EXPECT_NEAR(SecondsUntil(HasBlownUp), 5.f, 0.05f);
    }
}

TEST_F(EnemyKinds, ABombersButtonsBlinkEverFasterOnceHeIsDead) {
    PlayKind("Bomber");
    const auto isLit = [] { return Part("ButtonL").GetComponent<Renderer>()->SharedMaterial().Tint().g > 0.5f; };
    // While he lives the buttons stay dark, here for 1.5 s.
    EXPECT_FALSE(RunUntil(isLit, 1.5f));
    Slay(Subject());
    float pause = 1.1f;
    for (int flash = 0; flash < 4; ++flash) {
        // Stores the new wait in pause and keeps the previous one in longer. The initial 1.1 is
        // only an upper bound for the first wait.
        const float longer = std::exchange(pause, SecondsUntil(isLit));
        EXPECT_LT(pause, longer);
        // Also waits for the light to go out, so that the next wait is measured from darkness and
        // does not end at once.
        EXPECT_NEAR(SecondsUntil([&] { return !isLit(); }), 0.1f, 0.03f);
    }
}

TEST_F(EnemyKinds, TheSprayHurtsOnItsRhythmAndEndsWithWhateverEndsTheAttack) {
    const std::function<void()> endings[] = {[&] { Game().Place(1, 1); }, [] { Slay(Subject()); },
                                             [] { Enemies().SetBlindEveryone(true); }};
    for (const auto& end : endings) {
        PlayKind("Toxic", {.beforeLaunch = [] { DataOf("Toxic").TimeBetweenShooting = 1.f; }});
        Game().Place(9, 5);
        ASSERT_TRUE(RunUntil([&] { return IsSprayHeard(); }, 2.f));
        EXPECT_NEAR(DistanceTo(Subject(), 9, 5), Subject().Data().DistanceToShoot, 0.1f);
        EXPECT_NEAR(SecondsUntil([] { return HealthLost() > 0.f; }), 0.5f, 0.05f);
        // One hit costs the damage once and two cost it twice, so the threshold of 1.5 is crossed
        // exactly when the second hit lands, one TimeBetweenShooting after the first.
        EXPECT_NEAR(SecondsUntil([] { return HealthLost() > 1.5f * Subject().GetDamage(); }), 1.f, 0.05f);
        end();
        // A third hit would fall due 1 s after the second, so 1.5 s is enough to expose a spray
        // that outlived its attack. The total must stay at two hits.
        RunSeconds(1.5f);
        EXPECT_FALSE(IsSprayHeard());
        EXPECT_NEAR(HealthLost(), 2.f * Subject().GetDamage(), 0.01f);
    }
}

TEST_F(EnemyKinds, NoSprayOutlivesAnAttackGivenUpAcrossAGap) {
    PlayYard(R"({"kind": "Toxic", "at": [11, 9, 90]})");
    // Keeps the player's health untouched while the spray is on, so that any loss measured at the
    // end comes from after the attack was given up.
    Player().SetGodMode(true);
    Game().Place(14, 9);
    ASSERT_TRUE(RunUntil([&] { return IsSprayHeard(); }, 2.f));
    ASSERT_TRUE(RunUntil([] { return State() == "DefaultEnemyAlarmedLookupState"; }, 1.f));
    EXPECT_FALSE(IsSprayHeard());
    // With the views off he cannot see the player and attack anew, so a loss of health could only
    // come from a leftover of the old spray.
    Subject().Views().SetActiveViews(false);
    Player().SetGodMode(false);
    RunSeconds(1.f);
    EXPECT_EQ(HealthLost(), 0.f);
}

TEST_F(EnemyKinds, TheSprayIsNotHeardBeyondItsLevel) {
    PlayKind("Toxic");
    Player().SetGodMode(true);
    Game().Place(9, 6);
    ASSERT_TRUE(RunUntil([&] { return IsSprayHeard(); }, 2.f));
    GameScenes::LoadMenuSceneAsync();
    // The scene loads asynchronously, so the change needs some time to go through before the sound
    // is checked.
    RunSeconds(3.f);
    EXPECT_FALSE(IsSprayHeard());
}

TEST_F(EnemyKinds, AKindThatCannotShoveAttacksInstead) {
    // The player will stand two units away, inside this radius of 3, where a guard would shove
    // him.
    PlayKind("Toxic", {.beforeLaunch = [] { DataOf("Toxic").DefendRadius = 3.f; }});
    Game().Place(9, 7);
    EXPECT_TRUE(RunUntil([] { return State() == "ToxicAttackToPlayerState"; }, 0.4f));
}

TEST_F(EnemyKinds, GasDoesNothingToTheToxicEnemy) {
    PlayKind("Toxic");
    // The damage is far above his 30 health, so even a small share getting through would show in
    // the check below.
    EXPECT_FALSE(Subject().TakeDamage(1000.f, DamageTypes::Toxic, {}, {}));
    EXPECT_EQ(Subject().GetCurrentHealth(), 30.f);
}

TEST_F(EnemyKinds, GunguysFireLevelSweepsOnTheirTimers) {
    struct Case {
        std::string kind;
        float reload; // seconds
        float burst;
        float sweep; // degrees to either side
    };
    for (const Case& c : {Case{"CrazyGunguy", 3.f, 2.4f, 80.f}, Case{"MachineGunguy", 7.f, 2.f, 20.f}}) {
        SCOPED_TRACE(c.kind);
        PlayKind(c.kind);
        Player().AddArmor(80.f);
        const Shots shots = RecordShots(2.f * (c.reload + c.burst) + 1.f);
        // Finds the first pair of shots more than a second apart and points at the earlier one,
        // the last shot of the first burst. Its index plus one is therefore both the number of
        // shots in that burst and the index of the first shot of the second: if the pause follows
        // index 5, firstBurst is 6.
        const auto pause = std::ranges::adjacent_find(shots.times, [](float a, float b) { return b - a > 1.f; });
        ASSERT_NE(pause, shots.times.end());
        const int firstBurst = static_cast<int>(pause - shots.times.begin()) + 1;
        EXPECT_GE(firstBurst, Subject().Data().BurstProjectilesAmount);
        // Every burst after the first holds its fire for 0.2 s longer.
        EXPECT_NEAR(shots.times.at(firstBurst) - shots.times.front(), c.reload + c.burst + 0.2f, 0.06f);

        std::set<float> turns;
        for (const Vec3& direction : shots.directions) {
            EXPECT_NEAR(direction.y, 0.f, 0.04f);
            // Angles are taken from -kForward, the way he faces at 180 degrees. The set keeps them
            // sorted, so its first and last elements are the two ends of the sweep. The tolerance
            // is a quarter of the sweep: 20 degrees for 80, and 5 for 20.
            turns.insert(SignedAngle(-kForward, direction, kUp));
        }
        EXPECT_NEAR(*turns.begin(), -c.sweep, c.sweep / 4.f);
        EXPECT_NEAR(*turns.rbegin(), c.sweep, c.sweep / 4.f);
    }
}

TEST_F(EnemyKinds, GunguysFireFourShotsInEveryBurstAtTheirDefaults) {
    // A 2 s burst has room for four shots 0.4 s apart: a fifth would fall due just as the burst ends.
    struct Rate {
        const char* name;
        FrameRate frameSeconds;
        float lateBy; // seconds: the longest frame, and so the most that a shot can come after its due time
    };
    // Each lateBy is the longest frame of its rate plus a millisecond: 1/40 s is 0.025, and the
    // jitter peaks at 0.008 + 0.025 = 0.033. As 7 and 11 share no factor, frame * 7 % 11 takes
    // each value from 0 to 10 once in eleven frames, in a scattered order: 0, 7, 3, 10 and so on.
    const Rate rates[] = {
        {"steady 60 fps", Steady, 1e-3f},
        {"alternating 1/40 and 1/120 s", [](int frame) { return frame % 2 == 0 ? 1.f / 40.f : 1.f / 120.f; }, 0.026f},
        {"jittering between 8 and 33 ms",
         [](int frame) { return 0.008f + 0.025f * static_cast<float>(frame * 7 % 11) / 10.f; }, 0.034f}};
    struct Kind {
        const char* name;
        const char* set;    // his burst at its declared 2 s
        float firstBurstAt; // seconds after the start
        float cycle;        // seconds from one burst to the next
    };
    for (const Kind& kind : {Kind{"CrazyGunguy", R"("set": {"timeToShoot": 2})", 1.f, 3.f},
                             Kind{"MachineGunguy", R"("set": {})", 7.f, 9.f}}) {
        for (const Rate& rate : rates) {
            SCOPED_TRACE(fmt::format("{} at {}", kind.name, rate.name));
            PlayYard(fmt::format(R"({{"kind": "{}", "at": [9, 9, 180], {}}})", kind.name, kind.set),
                     {.beforeLaunch = [&kind] {
                         // A freshly constructed EnemyData holds the declared defaults. Copying
                         // these two fields replaces whatever the kind's own data says about his
                         // rate of fire.
                         const EnemyData defaults;
                         EnemyData& data = DataOf(kind.name);
                         data.TimeBetweenShooting = defaults.TimeBetweenShooting;
                         data.BurstProjectilesAmount = defaults.BurstProjectilesAmount;
                     }});
            Game().Place(9, 11); // behind him, out of his line of fire
            // Long enough for three bursts and too short for a fourth. CrazyGunguy fires from 1, 4
            // and 7 s, and the recording ends at 9.5 s, before the burst due at 10 s. For
            // MachineGunguy the bursts start at 7, 16 and 25 s, and it ends at 27.5 s.
            const Shots shots = RecordShots(kind.firstBurstAt + 2.f * kind.cycle + 2.5f, rate.frameSeconds);

            // Starts at one because the first shot has no gap before it. A gap above 1 s opens a
            // new burst; any other adds to the current one.
            std::vector<int> bursts{1};
            for (std::size_t i = 1; i < shots.times.size(); ++i) {
                const float gap = shots.times[i] - shots.times[i - 1];
                if (gap > 1.f) {
                    bursts.push_back(1);
                    continue;
                }
                ++bursts.back();
                // Allows for rounding in the summed frame times. A shot may come late by a frame
                // but not early.
                EXPECT_GE(gap, 0.4f - 1e-3f);
                EXPECT_LT(gap, 0.4f + rate.lateBy);
            }
            // The parentheses matter: this is three elements of 4, three bursts of four shots,
            // while braces would make the two elements 3 and 4.
            EXPECT_EQ(bursts, std::vector<int>(3, 4));
        }
    }
}

TEST_F(EnemyKinds, AWoundedCrazyGunguyTurnsRedAndAnswersTowardTheAttacker) {
    PlayKind("CrazyGunguy");
    Hit(Subject(), 25.f, {10.f, 0.f, 9.f});
    EXPECT_FALSE(Subject().IsCanBeAttacked());
    ASSERT_TRUE(RunUntil([] { return State() == "CrazyGunguyShootingState"; }, 4.f));
    // The hit came from x = 10 while he stood at x = 9, so he is thrown toward smaller x and then
    // turns to face larger x.
    EXPECT_LT(Subject().Position().x, 7.5f);
    EXPECT_GT(Subject().Forward().x, 0.98f);
    EXPECT_LT(Part("Model").GetComponent<Renderer>()->SharedMaterial(1).Tint().g, 0.5f);

    Hit(Subject(), 25.f, Subject().Position());
    EXPECT_TRUE(RunUntil([] { return State() == "CrazyGunguyShootingState"; }, 4.f))
        << "a hit from no direction leaves nowhere to turn to";
}

TEST_F(EnemyKinds, AWoundedMachineGunguyFallsBackToHisPostAndDrinksAgain) {
    PlayYard(R"({"kind": "MachineGunguy", "at": [9, 9, 180], "post": [[3, 10, 90]]})");
    RunSeconds(5.f);
    // The hit falls 5 s into the 7 s he spends drinking before a burst. The last check of this
    // test expects the whole 7 s again at his post, not the 2 s that were left.
    Hit(Subject(), 30.f);
    RunSeconds(0.9f);
    EXPECT_LT(DistanceTo(Subject(), 9, 9), 0.1f);
    EXPECT_FALSE(Part("Bottle").IsActive());
    ASSERT_TRUE(RunUntil([] { return Subject().IsCanBeAttacked(); }, 4.f));
    EXPECT_LT(DistanceTo(Subject(), 3, 10), 0.3f);
    EXPECT_GT(Subject().Forward().x, 0.98f);
    EXPECT_NEAR(SecondsUntil([] { return !Part("Bottle").IsActive(); }), 7.f, 0.05f);
}

TEST_F(EnemyKinds, AWoundedMachineGunguyArrivesWithinAFifthOfAUnitOfHisPost) {
    // One value lies just outside the fifth of a unit and one just inside. From 0.22 he has to
    // move closer; at 0.18 he counts as arrived and stays exactly where he is.
    for (const float offset : {0.22f, 0.18f}) {
        SCOPED_TRACE(offset);
        PlayYard(R"({"kind": "MachineGunguy", "at": [9, 9, 180], "post": [[3, 10, 90]]})");
        Hit(Subject(), 30.f);
        Subject().Mover().SetExactPoint({3.f + offset, 0.f, 10.f});
        ASSERT_TRUE(RunUntil([] { return Subject().IsCanBeAttacked(); }, 4.f));
        EXPECT_LT(DistanceTo(Subject(), 3, 10), 0.2f);
        if (offset < 0.2f) {
            EXPECT_NEAR(DistanceTo(Subject(), 3, 10), offset, 0.001f);
        }
    }
}

TEST_F(EnemyKinds, ABonusEnemyPaysEachThrowExactlyOnce) {
    const auto hide = [] { Subject().SetEnteredToHidePlace(true, HidePlaceType::Grass); };
    const auto killAndHide = [&] {
        Slay(Subject());
        RunSeconds(0.2f);
        hide();
        EXPECT_FALSE(Subject().SetDragging(false));
    };
    // Each throw is worth 7, so 14 means that both the kill and the hiding or disposal paid. With
    // ChanceToDrop at -1 one throw still pays, so only one of the two depends on the roll. In the
    // last case the drops are still owed after the scene they flew in is gone.
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"killed", [] { Slay(Subject()); }, 7},
        {"killed in hiding", [&] { hide(), Slay(Subject()); }, 14},
        {"hidden while the first drops fly", killAndHide, 14},
        {"hidden on a failed roll", [&] { DataOf("BonusEnemy").ChanceToDrop = -1.f, killAndHide(); }, 7},
        {"disposed of", [] { Slay(Subject()), Subject().Liquidate(LiquidationType::Lift, false); }, 14},
        {"left behind with the level", [] { Slay(Subject()), Scenes::Load("Menu"); }, 7}};
    for (const auto& [name, act, pay] : cases) {
        SCOPED_TRACE(name);
        PlayBonus();
        const int before = Money();
        act();
        RunSeconds(4.f);
        EXPECT_EQ(Money() - before, pay);
        EXPECT_FALSE(Scenes::FindFirst<Dropable>());
    }
}

} // namespace
} // namespace quietus
