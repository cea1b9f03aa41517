/*
 * Gathers facts from text files under /proc, /sys and /etc, and picks the folders for content,
 * data and settings. A file that cannot be opened reads as an empty entry, or as 0 where a number
 * is wanted, so a missing fact does not stop the launch.
 */
#include "platform/device/LinuxFacts.h"

#include "platform/storage/Storage.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace quietus {

namespace {

constexpr std::size_t kUniqueIdDigits = 32;

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    // A relative path in the variable is ignored, as the XDG specification asks.
    if (chosen && std::filesystem::path(chosen).is_absolute()) {
        return std::filesystem::path(chosen) / "quietus";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / underHome / "quietus";
}

// What follows the prefix on the first line that starts with it, without separators and quotes.
std::string EntryIn(std::istream&& stream, std::string_view prefix = "") {
    for (std::string line; std::getline(stream, line);) {
        if (!line.starts_with(prefix)) {
            continue;
        }
        // With the prefix PRETTY_NAME, the line PRETTY_NAME="Debian" is searched from index 11,
        // past the equals sign and the quote, and gives the six characters from 13 to 18.
        const std::size_t first = line.find_first_not_of(" \t:=\"", prefix.size());
        return first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return "";
}

std::string ReadEntry(const std::filesystem::path& file, std::string_view prefix = "") {
    return EntryIn(std::ifstream(file), prefix);
}

int ReadNumber(const std::filesystem::path& file, std::string_view prefix = "") {
    // Parsing stops at the first character that is no digit, so "16384256 kB" gives 16384256 and
    // "2400.12" gives 2400. An empty entry gives 0.
    return static_cast<int>(std::strtol(ReadEntry(file, prefix).c_str(), nullptr, 10));
}

} // namespace

DeviceFacts ReadLinuxFacts() {
    utsname system{};
    uname(&system);
    const std::string product = ReadEntry("/sys/class/dmi/id/product_name");
    const std::string processor = ReadEntry("/proc/cpuinfo", "model name");
    const int topKilohertz = ReadNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");

    DeviceFacts facts;
    facts.model = product.empty() ? "PC" : product;
    facts.operatingSystem =
        fmt::format("{} {} {}", system.sysname, system.release, ReadEntry("/etc/os-release", "PRETTY_NAME"));
    facts.processorType = processor.empty() ? system.machine : processor;
    facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    // The kernel states the top speed in kilohertz, so 3600000 becomes 3600. Without that file,
    // the speed listed for the first processor has to do.
    facts.processorMegahertz = topKilohertz > 0 ? topKilohertz / 1000 : ReadNumber("/proc/cpuinfo", "cpu MHz");
    facts.memoryMegabytes = ReadNumber("/proc/meminfo", "MemTotal") / 1024;
    return facts;
}

std::string KeptUniqueId() {
    constexpr std::string_view kFile = "device-id";
    std::string id = EntryIn(std::istringstream(Storage::Read(kFile).value_or("")));
    // An entry of any other length, such as the empty one when nothing could be read, is replaced
    // by a new id.
    if (id.size() == kUniqueIdDigits) {
        return id;
    }
    std::random_device entropy;
    // Four draws of eight hexadecimal digits make the 32 that the length check expects at the next
    // launch.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    Storage::Replace(kFile, id + '\n'); // where that fails, the id lasts for this launch only
    return id;
}

std::filesystem::path DefaultContentFolder() {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // Climbs one folder a round and stops after the root. From /usr/bin/quietus the second round
    // finds /usr/share/quietus/content. An unreadable link leaves the path empty, which skips the
    // loop.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        for (const char* place : {"share/quietus/content", "content"}) { // installed, or in a checkout
            if (std::filesystem::is_directory(folder / place, ignored)) {
                return folder / place;
            }
        }
    }
    return "content";
}

std::filesystem::path DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DefaultSettingsFile() {
    return XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

} // namespace quietus
