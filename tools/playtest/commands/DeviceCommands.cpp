/*
 * Adds the commands that change what surrounds the game: console input, the network link, the
 * supply of ads, trips to the background, and a relaunch. Most of them pass straight to
 * `Playtest`, while the ad commands look for a service in the scenes.
 */
#include "playtest/Playtest.h"

#include "platform/console/Console.h"
#include "platform/object/Scenes.h"
#include "services/house/LocalAdMediation.h"

namespace quietus {
namespace {

// The supply is fixed when the command is added, but the service is looked up each time the
// command runs, so one that appears later is still found.
CommandTable::Action SupplyAds(AdSupply supply) {
    return [supply](Playtest&, const Arguments&) {
        const Ref<LocalAdMediation> service = Scenes::FindFirst<LocalAdMediation>();
        if (!service) {
            throw CommandFailure("the local ad service is not running");
        }
        service->SetSupply(supply);
    };
}

} // namespace

void AddDeviceCommands(CommandTable& table) {
    table.Add("console LINE...", [](Playtest& game, const Arguments& arguments) {
        if (!Console::Run(arguments.Text("LINE"))) {
            throw CommandFailure("the console did not understand it");
        }
        // Runs one frame, but only after a line that the console accepted.
        game.Frame();
    });
    table.Add("net on", [](Playtest& game, const Arguments&) { game.Devices().link.isUp = true; });
    table.Add("net off", [](Playtest& game, const Arguments&) { game.Devices().link.isUp = false; });
    table.Add("ads fill", SupplyAds(AdSupply::Fill));
    table.Add("ads empty", SupplyAds(AdSupply::Empty));
    table.Add("ads fail", SupplyAds(AdSupply::Fail));
    table.Add("background", [](Playtest& game, const Arguments&) { game.App().Pause(); });
    table.Add("foreground", [](Playtest& game, const Arguments&) { game.App().Resume(); });
    table.Add("relaunch", [](Playtest& game, const Arguments&) { game.Relaunch(); });
}

} // namespace quietus
