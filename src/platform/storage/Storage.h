#pragma once

#include "platform/object/Signal.h"
#include "platform/storage/FolderLock.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quietus {

class FileOperations;
class SaveFile;

// Thrown by `Storage::Hold` for a folder that another running copy holds. Its message names the folder.
class DataFolderInUse final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by `Storage::Hold` for a folder that could be written to but not locked, where nothing would stop a second
// copy writing the same saves. Its message names the folder and the reason.
class DataFolderUnlockable final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A process's hold on its data folder, so that no other copy writes the same saves.
struct DataFolderHold {
    std::filesystem::path folder;
    // None for a folder whose lock file could not be made at the launch, on a full disk or in a folder that cannot be
    // written to. Nothing is written there until this copy holds it: it takes the lock at its first write if it can
    // still make the lock file, and else writes nothing, since another copy may have written since this one read. A
    // lock whose file is removed or replaced, with the folder or alone, is let go before the next write and taken
    // again in the same way.
    std::optional<FolderLock> lock;
};

// The folder that holds all that the game keeps between launches, and the save files in it.
class Storage {
public:
    // Throws `DataFolderInUse` while another process holds the folder, and `DataFolderUnlockable` for one that can be
    // written to but not locked. One that cannot be written to at all, or has no room for a lock file, is logged, and
    // answered with a hold of nothing.
    static std::shared_ptr<DataFolderHold> Hold(const std::filesystem::path& folder);

    // Null `files` means the real disk. The folder is held until the application ends: by `hold` if it is one of this
    // folder, which whoever writes to the folder before the launch takes first, else by a hold of its own that a
    // relaunch takes anew. A folder that cannot be written to is used all the same, with each save failing, and so is
    // one held by nothing, until the hold has its lock.
    static void Open(std::filesystem::path folder, std::shared_ptr<FileOperations> files = nullptr,
                     std::shared_ptr<DataFolderHold> hold = nullptr);
    static const std::filesystem::path& Folder();

    // The one object for that file, whether or not it exists yet. Throws for a path that leads out of the folder.
    //
    // What a crash or a kill left of the file's last write is tidied as the file is first opened in a launch, by
    // `SaveFile::TidyUp`, and so is a temporary that `Replace` left, as `Read` first reads its file. Only the files
    // that the game reads are tidied, by their own names, as the folder may hold other programs' files too; and
    // nothing while the folder is not locked, as another copy may be writing there.
    static SaveFile& File(const std::filesystem::path& file);
    // Makes a folder inside ours if it is missing. A failure shows when something is saved there.
    static void EnsureFolder(const std::filesystem::path& folder);
    // For a file of the folder kept in a form of its own: its contents, or nothing when it is missing. One that cannot
    // be read is logged and set aside as a damaged save is, and reads as missing.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // For a file of the folder kept in a form of its own: replaces it whole, as a save is written, and reports a
    // failure as a failed save, which then waits as a save does.
    static void Replace(const std::filesystem::path& file, std::string_view contents);
    // Tries again each file whose last write failed. That happens too at every write that goes through, since a disk
    // that takes one may take the rest, and the application calls it when it is paused and when it quits.
    static void WritePending();
    // What the folder's files are read and written through.
    static FileOperations& Disk();

    // Raised with the file each time a save fails: the change is lost should the game end before a write succeeds.
    static Signal<const std::filesystem::path&>& OnSaveFailed();
    // Raised once every file whose write failed has been written after all.
    static Signal<>& OnCaughtUp();
    // Whether some file's last write failed, so that it holds less than the game has shown.
    static bool IsAnySavePending();
};

} // namespace quietus
