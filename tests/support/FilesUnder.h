#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace quietus {

// The contents of every file under the folder that `keep` accepts, or of every file, by path.
inline std::map<std::filesystem::path, std::string>
FilesUnder(const std::filesystem::path& folder,
           const std::function<bool(const std::filesystem::path&)>& keep = nullptr) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (!keep || keep(entry.path()))) {
            std::ostringstream contents;
            contents << std::ifstream(entry.path()).rdbuf();
            files[entry.path()] = contents.str();
        }
    }
    return files;
}

// Everything under the folder, folders and links too, by path: its kind and permissions, and a file's contents.
inline std::map<std::filesystem::path, std::string> EverythingUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::file_status status = entry.symlink_status();
        std::ostringstream description;
        description << static_cast<int>(status.type()) << ' ' << std::oct << static_cast<unsigned>(status.permissions())
                    << ' ';
        if (entry.is_regular_file()) {
            description << std::ifstream(entry.path()).rdbuf();
        }
        entries[entry.path()] = description.str();
    }
    return entries;
}

} // namespace quietus
