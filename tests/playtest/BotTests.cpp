#include "characters/enemies/default/DefaultEnemy.h"
#include "level/doors/KeyDoorComplex.h"
#include "platform/content/Json.h"
#include "player/PlayerContainer.h"
#include "playtest/bot/Bot.h"
#include "services/house/HouseDialogs.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

class BotTest : public GameplayTest {
protected:
    BotReport Attempt(std::string_view level, const BotOptions& options = {}) {
        Play(level);
        return Bot(Game(), options).Play();
    }
};

// The guard looks down the corridor and away in turn.
constexpr std::string_view kWatchedCorridor = R"({
    "plan": ["###X###",
             "#.....#",
             "#..A..#",
             "###.###",
             "###.###",
             "###.###",
             "###.###",
             "#.....#",
             "#P....#",
             "#######"],
    "things": [{"kind": "Guard", "at": ["A", 180], "look": [[3, 1], [5, 8]]}]})";

TEST_F(BotTest, WaitsForTheMomentThatAStraightWalkMisses) {
    const BotReport careful = Attempt(kWatchedCorridor);
    EXPECT_EQ(careful.result, BotResult::Won);
    EXPECT_EQ(careful.timesSeen, 0);
    EXPECT_EQ(Attempt(kWatchedCorridor).ToJson(), careful.ToJson()) << "the same seed must give the same run";

    EXPECT_GT(Attempt(kWatchedCorridor, {.isStraight = true}).timesSeen, 0);
}

TEST_F(BotTest, BlastsGlassThatBarsTheWayAndStandsClear) {
    const BotReport report = Attempt(R"({
        "plan": ["###X###",
                 "#.....#",
                 "##===##",
                 "#..A..#",
                 "#.....#",
                 "#.....#",
                 "#.....#",
                 "#..P..#",
                 "#######"],
        "things": [{"kind": "Bomb", "at": "A"}]})");
    EXPECT_EQ(report.result, BotResult::Won) << report.ending;
    EXPECT_GE(report.health, 100.f);
}

// A body on the plate holds the door open as the player comes into its doorway with the key; once the body is taken
// away the door shuts again, and only a new step into the doorway turns the key.
TEST_F(BotTest, StepsBackIntoADoorwayThatShutInItsFace) {
    Play(R"({
        "plan": ["###X###",
                 "#.....#",
                 "###D###",
                 "#.....#",
                 "#.....#",
                 "#B.K..#",
                 "#..P..#",
                 "#######"],
        "things": [{"kind": "KeyDoor", "at": "D", "key": "K", "plate": "B"}, {"kind": "Guard", "at": "B"}]})");
    const auto visit = [this](float x, float z) {
        Game().Place(x, z);
        RunFrames(6);
    };
    AbstractCharacter& guard = Find<DefaultEnemy>();
    guard.Kill({}, /*isAutoCollectRewards=*/true);
    visit(3, 2);
    visit(3, 4.6f);
    guard.GetNode().SetPosition({5, 0, 3});
    RunFrames(6);
    ASSERT_TRUE(Find<KeyDoorComplex>().IsPickedUpKey());
    ASSERT_FALSE(Find<KeyDoorComplex>().IsOpened());

    const BotReport report = Bot(Game(), {}).Play();
    EXPECT_EQ(report.result, BotResult::Won) << report.ending;
}

// As a player would, it declines the question that data privacy asks over a paused level, closes the settings and plays
// on.
TEST_F(BotTest, DeclinesConsentAskedFromThePauseMenuAndPlaysOn) {
    Play(R"({"plan": ["##X##", "#...#", "#...#", "#.P.#", "#####"]})");
    Game().Run("tap PauseButton\n wait 0.5\n tap Privacy\n wait 0.5\n tap DataPrivacy\n wait 0.5");
    ASSERT_FALSE(ConsentDialog::Answer().has_value());
    Game().Run("onward to level");
    EXPECT_EQ(ConsentDialog::Answer(), false);
    EXPECT_EQ(Bot(Game(), {}).Play().result, BotResult::Won);
}

TEST_F(BotTest, GivesUpOnALevelThatCannotBeWon) {
    const BotReport report = Attempt(R"({"plan": ["##X##", "#...#", "#####", "#.P.#", "#####"]})");
    EXPECT_EQ(report.result, BotResult::Stuck);
    EXPECT_LT(report.seconds, 60.f);
}

} // namespace
} // namespace quietus
