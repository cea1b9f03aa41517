/*
 * Builds a new table on each call, by passing it through the function of every command family in
 * turn.
 */
#include "playtest/commands/Commands.h"

namespace quietus {

CommandTable AllCommands() {
    CommandTable table;
    AddTimeCommands(table);
    AddTouchCommands(table);
    AddDeviceCommands(table);
    AddReportCommands(table);
    AddGameCommands(table);
    AddAuthoringCommands(table);
    AddMonkeyCommand(table);
    AddBotCommands(table);
    return table;
}

} // namespace quietus
