#pragma once

#include <filesystem>
#include <memory>

namespace quietus {

class FileOperations;
class SaveFile;

// The folder that holds all that the game keeps between launches, and the save files in it.
class Storage {
public:
    // Null `files` means the real disk.
    static void Open(std::filesystem::path folder, std::shared_ptr<FileOperations> files = nullptr);
    static const std::filesystem::path& Folder();

    // The one object for that file, whether or not it exists yet. Throws for a path that leads out of the folder.
    static SaveFile& File(const std::filesystem::path& file);
    // Makes a folder inside ours if it is missing. A failure shows when something is saved there.
    static void EnsureFolder(const std::filesystem::path& folder);
};

} // namespace quietus
