#include "platform/app/Application.h"
#include "platform/content/Json.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"
#include "playtest/bot/Screens.h"
#include "support/game/GameplayTest.h"

#include <fstream>

// The services as the real game uses them.

namespace quietus {
namespace {

class ServicesInPlay : public GameplayTest {
protected:
    // The names of the events that the report service has been sent, joined by spaces.
    static std::string ReportedEvents() {
        std::string names;
        std::ifstream file(Application::Options().dataFolder / "analytics/report.jsonl");
        for (std::string line; std::getline(file, line);) {
            if (const Json entry = Json::Parse(line); entry.At("call").AsString() == "event") {
                names += entry.At("name").AsString() + " ";
            }
        }
        return names;
    }
};

TEST_F(ServicesInPlay, AWinAnInterstitialAndADeathAreReportedInOrder) {
    Launch({.level = 7});
    Game().Run("onward to level\n console CompleteLevel\n wait 1\n onward to level");
    Player().TakeDamage(10'000.f, DamageTypes::Physical, {"Test"}, Player().Position() + kForward);
    RunSeconds(3.f);
    EXPECT_THAT(ReportedEvents(),
                testing::MatchesRegex("KPI Track .*level_start level_finish Balance Balance Balance .*video_ads_watch "
                                      "ADS level_start level_failed PlayerDeathInfo "));
}

// The level holds still behind the window, in front of a guard who would shoot within two seconds, and goes on once
// the window is closed, however that is done.
TEST_F(ServicesInPlay, ThePublishersSettingsFromThePauseMenuHoldTheLevelUntilTheyClose) {
    for (const char* close : {"key Escape", "tap Close", "tap 0.5 0.1"}) {
        SCOPED_TRACE(close);
        Launch({.level = 17});
        Game().Run("onward to level\n wait 1\n tap PauseButton\n wait 0.5\n place 10.03 7.75\n tap Privacy\n wait 0.5");
        EXPECT_TRUE(Screens::Offers("DataPrivacy"));
        EXPECT_FALSE(Screens::Offers("PauseButton"));
        const double paused = Time::Now();
        RunSeconds(5.f);
        EXPECT_EQ(Time::Scale(), 0.f);
        EXPECT_EQ(Time::Now(), paused);
        EXPECT_EQ(Player().GetCurrentHealthPercentage(), 1.f);

        Game().Run(std::string(close) + "\n wait 0.5");
        EXPECT_FALSE(Screens::Offers("DataPrivacy"));
        EXPECT_TRUE(Screens::Offers("PauseButton"));
        EXPECT_FALSE(Screens::Offers("Continue"));
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_TRUE(RunUntil([] { return Player().GetCurrentHealthPercentage() < 1.f; }, 5.f)) << "the guard shoots";
    }
}

} // namespace
} // namespace quietus
