/*
 * Puts bombs, mines, lasers and gas into small levels, mostly one hall, and checks whom each of
 * them hurts, when it arms and what stops it. Player damage is read as health lost since
 * WatchDamage was called, and guards are checked for being killed and for the way they fall. Times
 * and damage come from the configs or from the level text, so the waits are fractions of those
 * settings. Bombs and mines are held by Ref where a test has to see them vanish.
 */
#include "flow/config/PrefabsContainer.h"
#include "level/hazards/bombs/AutomaticBomb.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/hazards/bombs/Mine.h"
#include "level/hazards/lasers/LaserComplex.h"
#include "level/hazards/lasers/LaserRaycaster.h"
#include "level/props/PhysicalObject.h"
#include "objects/ObjectTest.h"
#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/LineRenderer.h"
#include "player/abilities/AbilitiesSystem.h"

namespace quietus {
namespace {

class Hazards : public ObjectTest {
protected:
    // A hall from [1, 1] to [13, 3], with the player at [1, 1] and a guard at [13, 3].
    void PlayHall(std::string_view things) {
        // The text follows the guard's entry after a comma, so it needs at least one entry and no
        // brackets around it. Doubled braces are fmt's way of writing single ones.
        Play(fmt::format(
            R"({{"plan": ["###############", "#............G#", "#.............#", "#P............#", "###############"],
                              "things": [{{"kind": "Guard", "at": "G"}}, {}]}})",
            things));
    }

    static Vec3 BeamEnd() { return Find<LaserRaycaster>().GetComponentInChildren<LineRenderer>()->Point(1); }

    // A body falls backwards, so one killed by a blast faces where it went off.
    void ExpectFallenAwayFrom(const Vec3& blast) {
        RunSeconds(0.5f);
        const Vec3 towardBlast = Normalized(Flat(blast - Guard().Position()));
        // A dot product above 0.9 allows about 26 degrees to either side.
        EXPECT_GT(glm::dot(Flat(Guard().Forward()), towardBlast), 0.9f);
    }
};

TEST_F(Hazards, ABombArmsOnlyUnderAPatientPlayerAndThenCannotBeStopped) {
    PlayHall(R"({"kind": "Bomb", "at": [5, 1]})");
    const BombsSettings& settings = Tuning().BombsSettings;
    const Ref<Bomb> bomb = Find<Bomb>();
    // Two stays of 0.7 make 1.4 of the arming time, so progress kept in full over the absence
    // would arm the bomb.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Visit(4, 1);
        RunSeconds(settings.BombActivationTimer * 0.7f);
        Visit(1, 1);
        RunSeconds(settings.BombActivationTimer * 0.7f);
    }
    EXPECT_FALSE(bomb->IsActivated());

    Visit(4, 1);
    ASSERT_TRUE(RunUntil([&] { return bomb->IsActivated(); }, settings.BombActivationTimer));
    Visit(1, 1);
    const auto damage = WatchDamage();
    RunSeconds(settings.BombTimer - 0.5f);
    Put(Guard(), 7, 2);
    // Turned away from the bomb, which lies to its left, so the check on the fall cannot pass by
    // the way it already stood.
    Guard().GetNode().SetForward(kRight);
    Visit(3, 1);
    ASSERT_TRUE(bomb);
    RunSeconds(0.5f);
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(Guard().IsKilled());
    // The player waits 2 units from the bomb and must be hit once, for exactly one MineDamage.
    EXPECT_FLOAT_EQ(damage(), settings.MineDamage);
    ExpectFallenAwayFrom({5, 0, 1});
}

TEST_F(Hazards, AMineReactsOnlyToEnemiesAndOnlyOncePutDown) {
    PlayHall(R"({"kind": "Mine", "at": [5, 1]})");
    const Ref<Mine> mine = Find<Mine>();
    Put(Guard(), 6, 2);
    ASSERT_TRUE(mine) << "it has never been armed";
    Put(Guard(), 13, 3);

    Visit(4.5f, 1);
    RunSeconds(0.5f);
    // Picks the mine up and walks off with it; the stick stays held, so it is still being carried
    // when the guard comes near.
    Game().Run("tap DragBody\n stick 1 0\n wait 0.4");
    Put(Guard(), mine->Position().x, 2.8f);
    ASSERT_TRUE(mine) << "it is being carried";
    Put(Guard(), 13, 3);
    // Letting go of the stick puts the mine down, and that is what arms it.
    Game().Run("stick 0 0\n wait 0.5");
    ASSERT_TRUE(mine && mine->IsActivated()) << "the player does not set it off";

    Visit(1, 1);
    const Vec3 blast = mine->Position();
    Guard().GetNode().SetForward(kForward);
    Put(Guard(), blast.x, 2.8f);
    EXPECT_FALSE(mine);
    EXPECT_TRUE(Guard().IsKilled());
    ExpectFallenAwayFrom(blast);
}

TEST_F(Hazards, AMineCarriedOnTheBackIsArmedWhereItIsPutDown) {
    PlayHall(R"({"kind": "Mine", "at": [5, 1]})");
    Service<AbilitiesSystem>().AddNewAbility(AbilityType::CarryingEnemiesOnBack);
    const Mine& mine = Find<Mine>();
    RunSeconds(0.5f);
    Visit(4.5f, 1);
    Game().Run("tap DragBody\n stick 1 0\n wait 0.5");
    EXPECT_GT(mine.Position().y, 0.5f);
    EXPECT_FALSE(mine.IsActivated());
    Game().Run("stick 0 0\n wait 0.8");
    EXPECT_TRUE(mine.IsActivated());
    // It started at x = 5, so it was armed where it was put down and not where it was picked up.
    EXPECT_GT(mine.Position().x, 5.5f);
    EXPECT_NEAR(mine.Position().y, 0.f, 0.1f);
}

TEST_F(Hazards, AFlyingBombSparesWhomItsThrowerNames) {
    PlayHall(R"({"kind": "Guard", "at": [12, 3]})");
    const PrefabsContainer& prefabs = *Content::Load<PrefabsContainer>("configs/Prefabs");
    const Ref<AutomaticBomb> bomb = prefabs.FlyingBomb.Instantiate();
    // The landing is aimed at the very guard on the list of those to spare, while the other stands
    // one unit away and has to die.
    int landings = 0;
    bomb->Init(prefabs, Tuning().BombsSettings, {5, 1, 2}, Guard(0).Position(), {this, [&] { ++landings; }},
               {Guard(0)});
    ASSERT_TRUE(RunUntil([&] { return !bomb; }));
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(Guard(0).IsKilled());
    EXPECT_TRUE(Guard(1).IsKilled());
}

TEST_F(Hazards, LasersBurnThePlayerAndCallAGuardUntilSwitchedOff) {
    PlayHall(
        R"({"kind": "Laser", "at": [4, 1], "beams": [7, 1], "button": [2, 3], "set": {"attackDamage": 5, "attackSpeed": 1}})");
    // The hall's far wall is at z = 4 and half a cell thick on this side, so the beam ends at 3.5.
    EXPECT_NEAR(BeamEnd().z, 3.5f, 0.01f);
    const auto damage = WatchDamage();
    Visit(4, 2);
    // The first hit of 5 comes on entry and the next after a second, which makes 10; out of the
    // beam it stays at 10.
    EXPECT_FLOAT_EQ(damage(), 5.f);
    EXPECT_LT(BeamEnd().z, 2.f);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(damage(), 10.f);
    Visit(1, 1);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(damage(), 10.f);
    EXPECT_NEAR(Guard().Position().x, 13.f, 0.1f) << "too far away to be called";

    Visit(7, 2);
    Visit(1, 1);
    // The first beam, at x = 4, is 9 units from the guard and does not call it. The second, at x =
    // 7, is 6 units away and does.
    EXPECT_FLOAT_EQ(damage(), 15.f);
    ASSERT_TRUE(RunUntil([] { return Guard().Position().x < 11.f; }));
    Put(Guard(), 2, 3);
    EXPECT_TRUE(Find<LaserComplex>().IsOn()) << "the button is the player's alone";

    Guard().GetNode().Destroy();
    Visit(2, 3);
    // A new watch starts from the present health, so the 15 already lost does not count.
    const auto later = WatchDamage();
    Visit(4, 2);
    EXPECT_FLOAT_EQ(later(), 0.f);
}

TEST_F(Hazards, CrossingBeamsBurnAsOneUntilThePlayerHasLeftBoth) {
    PlayHall(R"({"kind": "Laser", "at": [4, 1], "beams": [[1, 2, 90]], "set": {"attackDamage": 5, "attackSpeed": 1}})");
    const auto damage = WatchDamage();
    Visit(4, 2);
    Visit(3, 2);
    RunSeconds(1.f);
    // The second beam runs along z = 2 and crosses the first at (4, 2). Entry costs 5, and a
    // second later another 5; beams that burned separately would have taken 10 on entry.
    EXPECT_FLOAT_EQ(damage(), 10.f);
}

TEST_F(Hazards, LasersStopShakingTheCameraOnceThePlayerIsDead) {
    PlayHall(R"({"kind": "Laser", "at": [4, 1], "set": {"attackDamage": 1000, "attackSpeed": 0.1}})");
    Visit(4, 2);
    ASSERT_TRUE(Player().IsKilled());
    RunSeconds(1.5f);
    const Node& camera = Camera::Main()->GetNode();
    const Vec3 rest = camera.Forward();
    // Success here is the wait running out: the camera must not turn noticeably for 0.4 seconds.
    EXPECT_FALSE(RunUntil([&] { return Distance(camera.Forward(), rest) > 0.0002f; }, 0.4f));
}

TEST_F(Hazards, ABeamThatMeetsNoWallGoesStraightOn) {
    // The row above the player has no wall, so nothing stops the beam within the plan.
    Play(R"({"plan": ["#P.L.#", "######"], "things": [{"kind": "Laser", "at": "L"}]})");
    EXPECT_NEAR(BeamEnd().x, 3.f, 0.01f);
    EXPECT_NEAR(BeamEnd().z, 1.f + LaserRaycaster::kFreeLength, 0.5f);
}

TEST_F(Hazards, ALaserTrapKillsWhileHeldAndTheFirstToLeaveReleasesIt) {
    PlayHall(R"({"kind": "LaserTrap", "at": [10, 1], "button": [3, 2]}, {"kind": "Crate", "at": [6, 3]})");
    const LaserComplex& trap = Find<LaserComplex>();
    RunSeconds(0.2f);
    // The guard stands in the way of the beam while the trap is still off and must survive that.
    Put(Guard(), 10, 2);
    EXPECT_FALSE(Guard().IsKilled());

    // The crate holds the button down from here on. The player then steps on and off, and the trap
    // goes off although the crate has not moved.
    Put(Find<PhysicalObject>(), 3.5f, 2);
    EXPECT_TRUE(trap.IsOn());
    EXPECT_TRUE(Guard().IsKilled());
    Visit(2.5f, 2);
    Visit(1, 1);
    EXPECT_FALSE(trap.IsOn());
}

TEST_F(Hazards, GasHitsOnceForEachEntryAndItsButtonRearmsAsItClears) {
    PlayHall(R"({"kind": "GasTrap", "at": [5, 2], "vents": [[6, 2], [13, 3]], "button": [2, 3]})");
    const TrapSettings& settings = Tuning().TrapSettings;
    // Turns lost health into a number of hits; the starting health is taken here, when the lambda
    // is made.
    const auto hits = [damage = WatchDamage(), &settings] { return damage() / settings.GasTrapDamage; };
    Visit(5.5f, 2);
    EXPECT_FLOAT_EQ(hits(), 0.f);

    Visit(2, 3);
    EXPECT_TRUE(Guard().IsKilled());
    // The middle between the gas at x = 5 and at x = 6, so the player stands in both clouds.
    Visit(5.5f, 2);
    RunSeconds(settings.GasTrapDamageTimer / 2.f);
    EXPECT_FLOAT_EQ(hits(), 1.f) << "two vents at once, and a long stay";

    Visit(2, 3); // too early to prolong the gas
    RunSeconds(settings.GasTrapDamageTimer / 2.f);
    // The second half of the gas time is over. Had the early press prolonged the gas, this entry
    // would count as a second hit.
    Visit(5, 2);
    EXPECT_FLOAT_EQ(hits(), 1.f);

    Visit(2, 3);
    Visit(5, 2);
    EXPECT_FLOAT_EQ(hits(), 2.f);
}

} // namespace
} // namespace quietus
