#include "playtest/Playtest.h"

namespace quietus {

void AddDeviceCommands(CommandTable& table) {
    table.Add("net on", [](Playtest& game, const Arguments&) { game.Devices().link.isUp = true; });
    table.Add("net off", [](Playtest& game, const Arguments&) { game.Devices().link.isUp = false; });
    table.Add("background", [](Playtest& game, const Arguments&) { game.App().Pause(); });
    table.Add("foreground", [](Playtest& game, const Arguments&) { game.App().Resume(); });
    table.Add("relaunch", [](Playtest& game, const Arguments&) { game.Relaunch(); });
}

} // namespace quietus
