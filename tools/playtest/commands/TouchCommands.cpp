/*
 * Registers the commands that stand in for a player's hands: touches, the stick, keys and typed
 * text. Each lambda turns its arguments into a point, a string or a list of keys and passes them
 * to the Playtest or to Input.
 */
#include "platform/input/Input.h"
#include "playtest/Playtest.h"

#include <ranges>

namespace quietus {
namespace {

Vec2 PointOf(const Arguments& arguments) {
    return {arguments.Number("X"), arguments.Number("Y")};
}

// "Shift+Alt+M"
std::vector<Key> ParseChord(std::string_view chord) {
    // Keys keep their written order, so "Shift+Alt+M" gives Shift, Alt, M. One unknown name
    // rejects the whole chord before a key is pressed.
    std::vector<Key> keys;
    for (const auto part : std::views::split(chord, '+')) {
        const std::string_view name(part.begin(), part.end());
        const std::optional<Key> key = KeyFromName(name);
        if (!key) {
            throw BadScript(fmt::format("there is no key \"{}\"", name));
        }
        keys.push_back(*key);
    }
    return keys;
}

} // namespace

void AddTouchCommands(CommandTable& table) {
    table.Add("tap X Y", [](Playtest& game, const Arguments& arguments) { game.Tap(PointOf(arguments)); });
    table.Add("tap NAME...", [](Playtest& game, const Arguments& arguments) { game.Tap(arguments.Text("NAME")); });
    table.Add("press X Y", [](Playtest& game, const Arguments& arguments) { game.Press(PointOf(arguments)); });
    table.Add("drag X Y", [](Playtest& game, const Arguments& arguments) { game.Drag(PointOf(arguments)); });
    table.Add("release", [](Playtest& game, const Arguments&) { game.Release(); });
    table.Add("stick X Y", [](Playtest& game, const Arguments& arguments) { game.Stick(PointOf(arguments)); });
    table.Add("key NAME",
              [](Playtest& game, const Arguments& arguments) { game.PressKeys(ParseChord(arguments.Text("NAME"))); });
    table.Add("type TEXT...", [](Playtest& game, const Arguments& arguments) {
        // The text goes to Input rather than through the Playtest, so a frame is run here before
        // the command ends.
        Input::PostText(arguments.Text("TEXT"));
        game.Frame();
    });
}

} // namespace quietus
