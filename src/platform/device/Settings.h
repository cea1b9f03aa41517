#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

// The player's or operator's overrides for addresses, endpoints and keys, read at launch from `settings.json` in the
// XDG config folder: one flat object whose values are strings or lists of strings. The caller supplies the shipped
// value. A missing file overrides nothing; a broken file or value is reported with a warning and ignored. The file may
// be a link, as a manager of dotfiles makes, and is read wherever that leads, but only as a save is: a regular file of
// no more than `FileOperations::kLargestFile`, never waited on.
class Settings {
public:
    static std::string Text(std::string_view key, std::string_view shipped);
    static std::vector<std::string> List(std::string_view key, std::vector<std::string> shipped);

    static void Load(const std::filesystem::path& file);
    // Overrides one key for this run.
    static void Set(std::string_view key, std::string value);
    static void SetList(std::string_view key, std::vector<std::string> values);
};

} // namespace quietus
