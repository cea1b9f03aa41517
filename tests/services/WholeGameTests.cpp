#include "platform/app/Application.h"
#include "platform/content/Json.h"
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

TEST_F(ServicesInPlay, ThePauseMenuLeadsToThePublishersSettingsAndBack) {
    Launch({.level = 7});
    Game().Run("onward to level\n wait 1\n tap PauseButton\n wait 0.5\n tap Privacy\n wait 0.5");
    EXPECT_TRUE(Screens::Offers("DataPrivacy"));
    EXPECT_FALSE(Screens::Offers("PauseButton"));

    Game().Run("key Escape\n wait 0.5");
    EXPECT_TRUE(Screens::Offers("PauseButton"));
    EXPECT_EQ(Time::Scale(), 1.f);
}

} // namespace
} // namespace quietus
