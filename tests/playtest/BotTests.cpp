#include "platform/content/Json.h"
#include "playtest/bot/Bot.h"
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

TEST_F(BotTest, GivesUpOnALevelThatCannotBeWon) {
    const BotReport report = Attempt(R"({"plan": ["##X##", "#...#", "#####", "#.P.#", "#####"]})");
    EXPECT_EQ(report.result, BotResult::Stuck);
    EXPECT_LT(report.seconds, 60.f);
}

} // namespace
} // namespace quietus
