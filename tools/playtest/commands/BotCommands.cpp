#include "flow/gameplay/GameManager.h"
#include "platform/content/Json.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Bot.h"

namespace quietus {

void AddBotCommands(CommandTable& table) {
    table.Add("bot [straight] [god]", [](Playtest& game, const Arguments& arguments) {
        for (int tries = 0; tries < 40 && !GameManager::Status().isStarted; ++tries) {
            game.Wait(0.25f);
            game.Tap(Vec2(0.5f, 0.5f));
        }
        game.Print(Bot(game, {.isGod = arguments.Has("god"), .isStraight = arguments.Has("straight")}).Play().ToJson());
    });
}

} // namespace quietus
