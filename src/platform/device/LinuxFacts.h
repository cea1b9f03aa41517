#pragma once

#include "platform/device/Device.h"

#include <filesystem>
#include <string>

// What Linux tells a program about the machine, and where it wants that program's files kept.

namespace quietus {

// Everything but the language and the unique id.
DeviceFacts ReadLinuxFacts();
// The unique id, drawn at the first launch and kept in the data folder as a save is, so the storage must be open.
std::string KeptUniqueId();

// The nearest folder named "content" beside or above the running program.
std::filesystem::path DefaultContentFolder();
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultSettingsFile();

} // namespace quietus
