/*
 * Plays long stretches of the game through the bot, then compares the printed lines and the
 * progress reached with the number of levels asked for. Progress comes from the running game's
 * services, so a launch has to come before any reading of it. The room test reads its list after a
 * first launch and then launches again for each room.
 */
#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/MissionsContainer.h"
#include "flow/scenes/GameScenes.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Screens.h"
#include "support/FailingDisk.h"
#include "support/game/GameplayTest.h"

// The whole game, played by touch alone. The fixture fails a test in which any error is logged.

namespace quietus {
namespace {

#ifdef __SANITIZE_ADDRESS__
// GCC and MSVC predefine the macro above when AddressSanitizer is on.
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

// Expected progress is computed from these two, so they have to agree with the campaign's content.
constexpr int kLevelsInMission = 5;
constexpr int kLevelsInCycle = 60;

class Journey : public GameplayTest {
protected:
    static ILevelsData& Progress() { return Service<ILevelsData>(); }

    static std::vector<std::string> RoomsOfTestSequence() {
        const MissionsGroup& rooms =
            Content::Load<MissionsContainer>("campaign/Catalogue")->GetGroups().at(MissionsContainer::kTestSequence);
        std::vector<std::string> names;
        for (int mission = 0; mission < rooms.GetMissionsAmount(); ++mission) {
            for (int level = 0; level < rooms.GetLevelsInMissionAmount(mission); ++level) {
                names.push_back(rooms.GetLevelPrefab(mission, level).Name());
            }
        }
        return names;
    }
};

TEST_F(Journey, TheFirstMissionCanBeWonWithoutHelpAndLeadsToTheMenu) {
    Launch();
    Game().Run(fmt::format("campaign {}\n onward to menu", kLevelsInMission));

    EXPECT_TRUE(GameScenes::IsCurrentSceneMenu());
    EXPECT_EQ(Progress().MissionID(), 1);
    EXPECT_EQ(Progress().GlobalLevelID(), kLevelsInMission + 1);
}

TEST_F(Journey, EveryRoomOfTheTestSequenceCanBeWon) {
    Launch();
    for (const std::string& room : RoomsOfTestSequence()) {
        SCOPED_TRACE(room);
        Launch({.room = room});
        Screens(Game()).GoToLevel();
        const BotReport report = Bot(Game(), {.isGod = true}).Play();
        EXPECT_EQ(report.result, BotResult::Won) << report.ending;
        // Checked inside the loop, so that an error is reported under the trace of its own room.
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
    }
}

TEST_F(Journey, TheBotPlaysOnPastTheNoticeThatProgressIsNotSaved) {
    Launch({.files = std::make_shared<FailingDisk>(0)});
    Game().Run("campaign 2");

    EXPECT_EQ(Game().Printed().size(), 2);
    Game().Quit(); // which tries them all once more
    // Taken after quitting, to include the complaints of the last attempt. Each also matches an
    // empty list: this rules out other errors rather than requiring one.
    EXPECT_THAT(TakeErrors(), ::testing::Each(::testing::HasSubstr("Cannot save")));
}

TEST_F(Journey, TheCampaignGoesOnIntoItsSecondCycle) {
    // 5 + 60 = 65 levels end at global level 66; with the sanitizer, 5 + 1 = 6 levels end at 7.
    const int levels = kLevelsInMission + (kIsSanitized ? 1 : kLevelsInCycle); // the sanitizers would take too long
    Launch();
    Game().Run(fmt::format("campaign {} god\n onward to level", levels));

    EXPECT_EQ(Game().Printed().size(), levels) << "a level was lost, or played twice";
    EXPECT_EQ(Progress().GlobalLevelID(), levels + 1);
}

} // namespace
} // namespace quietus
