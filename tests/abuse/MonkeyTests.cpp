#include "abuse/AbuseTest.h"
#include "flow/gameplay/GameManager.h"
#include "platform/console/Console.h"

namespace quietus {
namespace {

constexpr int kInputsBetweenUpsets = 20;
constexpr float kChanceOfHaste = 0.9f;
constexpr float kChanceOfAWin = 0.15f; // after each upset
constexpr float kChanceOfARelaunch = 0.02f;
constexpr int kCampaignLevels = 60;
constexpr int kLevelStride = 37; // shares no factor with the campaign's length, so the runs visit every level
constexpr int kFirstLevelWithMenu = 6;

// What the world does to a player meanwhile.
constexpr auto kUpsets = std::to_array<const char*>({
    "ads fill",
    "ads fill",
    "ads empty",
    "ads fail",
    "net on",
    "net on",
    "net on",
    "net off",
    "clock 3600",
    "clock -3600",
    "clock 90000",
    "clock -90000",
    "clock 40000000",
    "clock -40000000",
    "background\n clock 30000\n foreground",
});

// A monkey seldom earns these, and most of the menu is shut without them.
constexpr auto kWindfalls = std::to_array<const char*>({
    "console AddAllResources 3000",
    "console AddResource Likes 500",
    "console AddPuzzles Sablin 40",
    "console AddBox SlotSmall",
    "console AddBox Ninja",
    "throwable Bomb",
    "throwable Smoke",
});

class Monkey : public AbuseTest {
protected:
    // Odd runs begin in the menu.
    void Begin(int run) {
        const int level = 1 + run * kLevelStride % kCampaignLevels;
        Report(fmt::format("case {}: level {}", run, level));
        Launch({.seed = static_cast<unsigned>(run), .level = level});
        if (run % 3 != 0) {
            std::ranges::for_each(kWindfalls, [this](const char* command) { Game().Run(command); });
        }
        if (run % 2 == 1 && level >= kFirstLevelWithMenu) {
            Game().Run("relaunch\n onward to menu");
        }
    }

    void Rampage(int inputs) {
        for (int made = 0; made < inputs; made += kInputsBetweenUpsets) {
            Game().Run(kUpsets[Game().Dice().Range(0, static_cast<int>(kUpsets.size()))]);
            const char* pace = Game().Dice().Value() < kChanceOfHaste ? "hasty" : "";
            Game().Run(fmt::format("monkey {} {}", kInputsBetweenUpsets, pace));
            if (Game().Dice().Value() < kChanceOfARelaunch) {
                Game().Run("relaunch\n wait 1");
            }
            // A monkey would seldom reach the screens that follow a level.
            if (Game().Dice().Value() < kChanceOfAWin && GameManager::Status().IsPlaying()) {
                Console::Run("CompleteLevel");
            }
        }
    }
};

TEST_P(Monkey, CausesNoErrorAndLeavesAGameThatCanBePlayedOn) {
    for (const int run : Cases(Size(2, 60))) {
        SCOPED_TRACE(fmt::format("case {}", run));
        Begin(run);
        Rampage(Size(300, 1680));
        Game().Run("net on\n ads fill");
        ExpectPlayable();
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, Monkey, ::testing::Range(0, AbuseTest::Shards()));

} // namespace
} // namespace quietus
