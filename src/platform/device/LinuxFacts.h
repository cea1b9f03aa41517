#pragma once

#include "platform/device/Device.h"

#include <filesystem>

// What Linux tells a program about the machine, and where it wants that program's files kept.

namespace quietus {

// Everything but the language. The unique id is drawn at the first launch and kept in the data folder.
DeviceFacts ReadLinuxFacts(const std::filesystem::path& dataFolder);

// The nearest folder named "content" beside or above the running program.
std::filesystem::path DefaultContentFolder();
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultSettingsFile();

} // namespace quietus
