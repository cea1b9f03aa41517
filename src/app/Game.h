#pragma once

#include "platform/app/Application.h"

namespace quietus {

// Every component and asset class above the platform.
void RegisterGameTypes(TypeRegistry& types);

// Quietus, as the program, the playtest tool and the tests all launch it.
GameDefinition QuietusGame();

} // namespace quietus
