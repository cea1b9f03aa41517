/*
 * Adds the commands that hand the game to the bot: for one level, for a campaign, or only to find
 * the way to a level or the menu. `Screens` brings the game to a level, `Bot` plays it, and the
 * report is printed as JSON. A campaign repeats this until N new levels are won or it gives up.
 */
#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Json.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Screens.h"

namespace quietus {
namespace {

constexpr int kLossesBeforeQuitting = 10; // without reaching a new level

// A lost level counts for nothing, and neither does one that is won again after a restart.
void PlayCampaign(Playtest& game, int levels, const BotOptions& options) {
    int farthestWon = 0;
    int losses = 0;
    while (levels > 0) {
        Screens(game).GoToLevel();
        // Read before play, so that the line names the level that was played even if a win moves
        // the progress on.
        const int global = DIContainer::AsSingle<ILevelsData>()->GlobalLevelID();
        const BotReport report = Bot(game, options).Play();
        Json line = report.ToJson();
        line["global"] = global;
        game.Print(line);

        // After a win on level 3, another win on 3 changes neither count, while one on 4 clears
        // the losses and uses up one of `levels`. Being stuck ends the campaign at once, losing
        // only at the tenth loss since the last new win.
        if (report.result == BotResult::Won && global > farthestWon) {
            farthestWon = global;
            losses = 0;
            --levels;
        } else if (report.result == BotResult::Stuck ||
                   (report.result == BotResult::Lost && ++losses == kLossesBeforeQuitting)) {
            throw CommandFailure(fmt::format("the bot cannot win level {}", global));
        }
    }
}

} // namespace

void AddBotCommands(CommandTable& table) {
    table.Add("bot [straight] [god]", [](Playtest& game, const Arguments& arguments) {
        Screens(game).GoToLevel();
        game.Print(Bot(game, {.isGod = arguments.Has("god"), .isStraight = arguments.Has("straight")}).Play().ToJson());
    });
    table.Add("campaign N [god]", [](Playtest& game, const Arguments& arguments) {
        PlayCampaign(game, arguments.Count("N"), {.isGod = arguments.Has("god")});
    });
    table.Add("onward to menu", [](Playtest& game, const Arguments&) { Screens(game).GoToMenu(); });
    table.Add("onward to level", [](Playtest& game, const Arguments&) { Screens(game).GoToLevel(); });
}

} // namespace quietus
