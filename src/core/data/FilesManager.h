#pragma once

#include "platform/object/TypeName.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quietus {

// Where the save files lie. Asking creates the folder if it is missing.
class FilesManager {
public:
    static std::filesystem::path PathDirectory();
    // "<folder>/<fileName>.json". Throws for a name that is empty or is not a plain file name.
    static std::filesystem::path PathOf(std::string_view fileName);
    static void CheckFileName(std::string_view fileName);
};

// Save paths for whole objects, named after their class.
class ObjectSaver {
public:
    static std::filesystem::path GetSavingPathDirectory();

    template <class T>
    static std::filesystem::path GetSavingPathFile(std::string_view savingId) {
        return GetSavingPathDirectory() / FilesManager::PathOf(TypeName<T>().append(savingId)).filename();
    }
};

} // namespace quietus
