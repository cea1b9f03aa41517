/*
 * Builds save file paths from plain names inside one data folder, checking the name before it is
 * joined to the folder.
 */
#include "core/data/FilesManager.h"

#include "platform/object/Statics.h"
#include "platform/storage/Storage.h"

#include <fmt/core.h>
#include <stdexcept>

namespace quietus {
namespace {

// The folder is looked up and created when this object is constructed; PathDirectory then reads
// the stored path.
struct SaveDirectory {
    std::filesystem::path path = ObjectSaver::GetSavingPathDirectory();
};

} // namespace

std::filesystem::path FilesManager::PathDirectory() {
    return Statics::Get<SaveDirectory>().path;
}

std::filesystem::path FilesManager::PathOf(std::string_view fileName) {
    CheckFileName(fileName);
    // The name "Money" gives "Money.json" in the data folder.
    return PathDirectory() / fmt::format("{}.json", fileName);
}

void FilesManager::CheckFileName(std::string_view fileName) {
    if (fileName.empty()) {
        throw std::invalid_argument("The path file has a null value!.");
    }
    // Both separators are refused on every platform, so "a/b" throws everywhere.
    if (fileName.find_first_of("/\\") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", fileName));
    }
}

std::filesystem::path ObjectSaver::GetSavingPathDirectory() {
    std::filesystem::path directory = Storage::Folder() / "data";
    Storage::EnsureFolder(directory);
    return directory;
}

} // namespace quietus
