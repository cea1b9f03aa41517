/*
 * Plays two tiny levels, one with a locked door and one with light switches, and moves the player
 * and a guard about to see who sets off what. The door is judged by whether a path leads through
 * it, the lights by the switcher's state and by what follows for the sun, the overlay and the
 * guard's sight. Visit and Put run a few frames after each move, so the order of the moves is the
 * order in which the triggers see them.
 */
#include "level/doors/ButtonPushable.h"
#include "level/doors/KeyDoorComplex.h"
#include "level/lights/LevelLightSwitcherModel.h"
#include "level/lights/LightOffOverlay.h"
#include "objects/ObjectTest.h"
#include "platform/render/Light.h"

namespace quietus {
namespace {

class Doors : public ObjectTest {
protected:
    // The door stands in a wall that runs up the plan, so it is turned, and its parts must not turn with it.
    void SetUp() override {
        // Cells count from the lower left, so the door is at (7, 3), the key at (5, 1), the plate
        // at (5, 5) and the guard at (1, 5).
        PlayWithBlindGuards(R"({
            "plan": ["###########",
                     "#G...B.#..#",
                     "#......#..#",
                     "#......D..#",
                     "#......#..#",
                     "#P...K.#..#",
                     "###########"],
            "things": [{"kind": "KeyDoor", "at": "D", "key": "K", "plate": "B"}, {"kind": "Guard", "at": "G"}]})");
    }

    // The wall fills the rest of column 7, so a complete path has to lead through the door.
    static bool IsPassable() { return CanWalk({3, 3}, {9, 3}); }
};

TEST_F(Doors, OpenToThePlayerWhoBringsTheKey) {
    Visit(6, 3);
    EXPECT_FALSE(IsPassable());

    Player().SetEnteredToHidePlace(true, HidePlaceType::Smoke);
    Visit(5, 1);
    EXPECT_FALSE(Find<KeyDoorComplex>().IsPickedUpKey()) << "a hidden player leaves it";
    Player().SetEnteredToHidePlace(false, HidePlaceType::Smoke);
    // Stepping off and back makes a new entry at the key, now that the player is no longer hidden.
    Visit(3, 1);
    Visit(5, 1);
    Put(Guard(), 6, 3);
    EXPECT_FALSE(IsPassable()) << "a guard unlocks nothing";

    Put(Guard(), 1, 5);
    Visit(6, 3);
    Game().Stick({1.f, 0.f});
    EXPECT_TRUE(RunUntil([] { return Player().Position().x > 8.f; }, 2.f));
}

TEST_F(Doors, AreShutByTheirPlateEvenAfterTheKeyAndUnlockAgain) {
    Visit(5, 1);
    Visit(6, 3);
    // Stepping on the plate and off again shuts the door the key had opened; going back to the
    // door opens it once more.
    Visit(5, 5);
    Visit(3, 3);
    EXPECT_FALSE(IsPassable());
    Visit(6, 3);
    EXPECT_TRUE(IsPassable());
}

TEST_F(Doors, StayOpenUntilTheLastWeightHasLeftThePlate) {
    const Node& cap = *Find<ButtonPushable>().GetNode().Find("Cap");
    const float raised = cap.Position().y;
    Put(Guard(), 5, 5);
    EXPECT_TRUE(IsPassable());
    Guard().Kill({}, true);
    Visit(5, 5);
    Visit(1, 1);
    RunSeconds(1.f);
    EXPECT_TRUE(IsPassable()) << "the body is still on it";
    EXPECT_LT(cap.Position().y, raised - 0.05f);

    // A body that is switched off where it lies has to count as having left, though it never moved
    // away.
    Guard().GetNode().SetActive(false);
    RunSeconds(1.f);
    EXPECT_FALSE(IsPassable());
    EXPECT_NEAR(cap.Position().y, raised, 0.01f);
}

class Lights : public ObjectTest {
protected:
    void SetUp() override {
        Play(R"({
            "plan": ["###########",
                     "#G.......B#",
                     "#.........#",
                     "#.....A.P.#",
                     "###########"],
            "things": [{"kind": "LightSwitch", "at": "A", "pads": [3, 1]}, {"kind": "LightPlate", "at": "B"},
                       {"kind": "Guard", "at": "G"}]})");
    }

    static bool IsLit() { return Service<LevelLightSwitcherModel>().IsLightActive(); }
};

TEST_F(Lights, GoOutAndComeBackWithEachStepOnAPad) {
    const Light& sun = *Scenes::FindFirst<Light>();
    const Node& overlay = Find<LightOffOverlay>().GetNode();
    Visit(6, 1);
    RunSeconds(1.f);
    EXPECT_TRUE(Guard().IsBlinded());
    EXPECT_TRUE(overlay.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(sun.Intensity(), Tuning().LightSwitchSettings.LightOffIntensity);
    EXPECT_EQ(sun.Tint(), Tuning().LightSwitchSettings.LightColor);

    // The guard crosses the second pad while the lights are out; had it counted, they would be on
    // again.
    Put(Guard(), 3, 1);
    Put(Guard(), 1, 3);
    EXPECT_FALSE(IsLit()) << "pads ignore guards";

    // Standing still on the pad changes nothing more, so the player steps off and enters anew.
    Visit(8, 1);
    Visit(6, 1);
    RunSeconds(1.f);
    EXPECT_FALSE(Guard().IsBlinded());
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_FLOAT_EQ(sun.Intensity(), 1.f);
}

TEST_F(Lights, StayOutWhileAnyoneRestsOnThePlate) {
    Visit(9, 3);
    EXPECT_FALSE(IsLit());
    Visit(9, 1);
    EXPECT_TRUE(IsLit());

    Guard().Kill({}, true);
    // The body now weighs the plate down, so the player's coming and going must not bring the
    // light back.
    Put(Guard(), 9, 3);
    Visit(9, 3);
    Visit(9, 1);
    EXPECT_FALSE(IsLit());
}

} // namespace
} // namespace quietus
