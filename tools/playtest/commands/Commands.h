#pragma once

#include "playtest/CommandTable.h"

namespace quietus {

// Every command there is. Each file in this folder adds one family.
CommandTable AllCommands();

void AddTimeCommands(CommandTable& table);
void AddTouchCommands(CommandTable& table);
void AddDeviceCommands(CommandTable& table);
void AddReportCommands(CommandTable& table);
void AddGameCommands(CommandTable& table);
void AddAuthoringCommands(CommandTable& table);
void AddMonkeyCommand(CommandTable& table);
void AddBotCommands(CommandTable& table);

} // namespace quietus
