/*
 * Registers the script commands that deal with time, pairing each usage pattern with a lambda that
 * acts on the running Playtest.
 */
#include "platform/object/Scenes.h"
#include "playtest/Playtest.h"

namespace quietus {

void AddTimeCommands(CommandTable& table) {
    table.Add("wait S", [](Playtest& game, const Arguments& arguments) { game.Wait(arguments.Duration("S")); });
    table.Add("until scene NAME [S]", [](Playtest& game, const Arguments& arguments) {
        // The condition asks for the active scene's name afresh on each call; without S,
        // kDefaultPatience is the limit.
        const std::string& name = arguments.Text("NAME");
        game.Until([&] { return Scenes::ActiveName() == name; }, "the scene " + name,
                   arguments.Duration("S", Playtest::kDefaultPatience));
    });
    table.Add("clock S", [](Playtest& game, const Arguments& arguments) {
        game.Clock().Advance(TimeSpan::FromSeconds(arguments.Number("S")));
    });
}

} // namespace quietus
