#include "playtest/commands/Commands.h"

namespace quietus {

CommandTable AllCommands() {
    CommandTable table;
    AddTimeCommands(table);
    AddTouchCommands(table);
    AddDeviceCommands(table);
    AddReportCommands(table);
    AddMonkeyCommand(table);
    return table;
}

} // namespace quietus
