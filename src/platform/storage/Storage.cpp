#include "platform/storage/Storage.h"

#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/storage/FileOperations.h"
#include "platform/storage/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace quietus {
namespace {

// The disk as the data folder's files see it: nothing changes there unless this copy holds the folder. Every operation
// is the inner disk's, so one that is added to FileOperations must be passed on here too.
class HeldDisk final : public FileOperations {
public:
    HeldDisk(std::shared_ptr<FileOperations> disk, std::shared_ptr<DataFolderHold> hold)
        : _disk(std::move(disk)), _hold(std::move(hold)) {}

    std::optional<std::string> Read(const std::filesystem::path& file) override { return _disk->Read(file); }
    void Write(const std::filesystem::path& file, std::string_view contents) override {
        EnsureHeld();
        _disk->Write(file, contents);
    }
    void Append(const std::filesystem::path& file, std::string_view contents) override {
        EnsureHeld();
        _disk->Append(file, contents);
    }
    void Truncate(const std::filesystem::path& file, std::uintmax_t size) override {
        EnsureHeld();
        _disk->Truncate(file, size);
    }
    void Flush(const std::filesystem::path& file) override {
        EnsureHeld();
        _disk->Flush(file);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        EnsureHeld();
        _disk->Rename(from, to);
    }
    void CreateDirectories(const std::filesystem::path& directory) override {
        std::error_code unreachable;
        if (!std::filesystem::is_directory(directory, unreachable)) { // else there is nothing to change
            EnsureHeld();
        }
        _disk->CreateDirectories(directory);
    }
    bool Exists(const std::filesystem::path& file) override { return _disk->Exists(file); }
    void FlushFolder(const std::filesystem::path& folder) override { _disk->FlushFolder(folder); }
    void Remove(const std::filesystem::path& file) override {
        if (IsHeld()) {
            _disk->Remove(file);
        }
    }

private:
    bool IsHeld() const { return _hold->lock && _hold->lock->IsLockFileOf(_hold->folder); }

    // A copy that launched without the lock, or whose lock file has been taken away from under it with the folder or
    // alone, takes the lock now, but only if nobody has made the lock file since: whoever did may have changed what
    // this copy read. Once somebody has, the copy writes nothing more.
    void EnsureHeld() {
        if (IsHeld()) {
            return;
        }
        if (_hold->lock) {
            Log::Warning("The lock file of {} has been removed or replaced under this copy", _hold->folder.string());
            _hold->lock.reset();
            _hasLostItsLock = true;
        }
        if (!_isGivenUp) {
            _hold->lock = FolderLock::TryHoldByMaking(_hold->folder);
            _isGivenUp = !_hold->lock;
        }
        if (_isGivenUp) {
            throw std::system_error(
                std::make_error_code(std::errc::device_or_resource_busy),
                fmt::format("the data folder {} {}, and another copy may have written there since",
                            _hold->folder.string(),
                            _hasLostItsLock ? "lost its lock file" : "was not locked at the launch"));
        }
        Log::Info("Locked {} before writing", _hold->folder.string());
    }

    std::shared_ptr<FileOperations> _disk;
    std::shared_ptr<DataFolderHold> _hold;
    bool _hasLostItsLock = false;
    bool _isGivenUp = false; // for the rest of the launch
};

struct OpenStorage {
    std::filesystem::path folder;
    std::shared_ptr<DataFolderHold> hold;
    std::shared_ptr<FileOperations> files = std::make_shared<FileOperations>();
    std::map<std::filesystem::path, SaveFile> saves;
    // The files whose last write failed, and for those kept in a form of their own, what they are to hold.
    std::set<std::filesystem::path> pending;
    std::map<std::filesystem::path, std::string> pendingContents;
    bool isWritingPending = false;
    Signal<const std::filesystem::path&> onSaveFailed;
    Signal<> onCaughtUp;
};

std::filesystem::path InsideStorage(const std::filesystem::path& path) {
    std::filesystem::path whole = (Storage::Folder() / path).lexically_normal();
    const std::filesystem::path inner = whole.lexically_relative(Storage::Folder());
    if (inner.empty() || *inner.begin() == "..") {
        throw std::invalid_argument(fmt::format("\"{}\" lies outside the data folder", path.string()));
    }
    return whole;
}

// As the folder is named everywhere: whole, and without a trailing separator.
std::filesystem::path Normalised(const std::filesystem::path& folder) {
    return std::filesystem::absolute(folder / ".").lexically_normal().parent_path();
}

// Whether saves could go through, in a folder that could not be locked for that reason. A full disk takes none, and
// nor does a file in the folder's place, though it may be run.
bool CanBeWritten(const std::filesystem::path& folder, const std::error_code& lockError) {
    const bool isFull = lockError == std::errc::no_space_on_device ||
                        lockError == std::error_condition(EDQUOT, std::generic_category());
    std::error_code unreachable;
    return !isFull && std::filesystem::is_directory(folder, unreachable) &&
           faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Whether what a crash or a kill left may be tidied: not while another copy may be writing.
bool MayTidy() {
    const OpenStorage& storage = Statics::Get<OpenStorage>();
    return storage.hold && storage.hold->lock;
}

std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

void ReportFailedSave(const std::filesystem::path& file) {
    OpenStorage& storage = Statics::Get<OpenStorage>();
    storage.pending.insert(file);
    storage.onSaveFailed.Raise(file);
}

// A disk that takes one file again may well take the others that it refused.
void ReportWrittenSave(const std::filesystem::path& file) {
    OpenStorage& storage = Statics::Get<OpenStorage>();
    const bool wasBehind = !storage.pending.empty();
    storage.pending.erase(file);
    if (!wasBehind || storage.isWritingPending) {
        return;
    }
    if (storage.pending.empty()) {
        storage.onCaughtUp.Raise();
    } else {
        Storage::WritePending();
    }
}

void ReplaceNow(const std::filesystem::path& path, std::string contents) {
    OpenStorage& storage = Statics::Get<OpenStorage>();
    try {
        Storage::Disk().CreateDirectories(path.parent_path());
        Storage::Disk().Replace(path, contents, TemporaryOf(path));
    } catch (const std::exception& error) {
        if (!storage.pending.contains(path)) { // told once until it is written
            Log::Error("Cannot save {}: {}", path.string(), error.what());
        }
        storage.pendingContents[path] = std::move(contents);
        ReportFailedSave(path);
        return;
    }
    storage.pendingContents.erase(path);
    ReportWrittenSave(path);
}

} // namespace

std::shared_ptr<DataFolderHold> Storage::Hold(const std::filesystem::path& folder) {
    auto hold = std::make_shared<DataFolderHold>(DataFolderHold{.folder = Normalised(folder)});
    try {
        hold->lock = FolderLock::TryHold(hold->folder);
        if (!hold->lock) {
            throw DataFolderInUse(
                fmt::format("the data folder {} is in use by another running copy", hold->folder.string()));
        }
    } catch (const std::system_error& error) {
        if (CanBeWritten(hold->folder, error.code())) {
            throw DataFolderUnlockable(fmt::format("the data folder {} cannot be locked against another copy: {}",
                                                   hold->folder.string(), error.what()));
        }
        Log::Warning("Cannot lock {}, where nothing is written until it can be: {}", hold->folder.string(),
                     error.what());
    }
    return hold;
}

void Storage::Open(std::filesystem::path folder, std::shared_ptr<FileOperations> files,
                   std::shared_ptr<DataFolderHold> hold) {
    OpenStorage& storage = Statics::Get<OpenStorage>() = {};
    storage.folder = Normalised(folder);
    storage.hold = hold && hold->folder == storage.folder ? std::move(hold) : Hold(storage.folder);
    storage.files =
        std::make_shared<HeldDisk>(files ? std::move(files) : std::make_shared<FileOperations>(), storage.hold);
}

const std::filesystem::path& Storage::Folder() {
    return Statics::Get<OpenStorage>().folder;
}

SaveFile& Storage::File(const std::filesystem::path& file) {
    OpenStorage& storage = Statics::Get<OpenStorage>();
    const std::filesystem::path path = InsideStorage(file);
    if (const auto open = storage.saves.find(path); open != storage.saves.end()) {
        return open->second;
    }
    if (MayTidy()) {
        SaveFile::TidyUp(path, *storage.files);
    }
    return storage.saves
        .try_emplace(path, path, *storage.files, Callback<>(Owner::Forever(), [path] { ReportFailedSave(path); }),
                     Callback<>(Owner::Forever(), [path] { ReportWrittenSave(path); }))
        .first->second;
}

void Storage::EnsureFolder(const std::filesystem::path& folder) {
    const std::filesystem::path path = InsideStorage(folder);
    try {
        Disk().CreateDirectories(path);
    } catch (const std::exception& error) {
        Log::Warning("Cannot use {}: {}", path.string(), error.what());
    }
}

std::optional<std::string> Storage::Read(const std::filesystem::path& file) {
    const std::filesystem::path path = InsideStorage(file);
    if (MayTidy()) {
        Disk().RemoveLeftover(TemporaryOf(path));
    }
    try {
        return Disk().Read(path);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", path.string(), error.what());
    }
    try {
        Disk().SetAside(path);
    } catch (const std::exception& error) {
        Log::Warning("Cannot set {} aside: {}", path.string(), error.what());
    }
    return std::nullopt;
}

void Storage::Replace(const std::filesystem::path& file, std::string_view contents) {
    ReplaceNow(InsideStorage(file), std::string(contents));
}

void Storage::WritePending() {
    OpenStorage& storage = Statics::Get<OpenStorage>();
    if (storage.pending.empty() || std::exchange(storage.isWritingPending, true)) {
        return;
    }
    for (const std::filesystem::path& file : std::vector(storage.pending.begin(), storage.pending.end())) {
        if (const auto save = storage.saves.find(file); save != storage.saves.end()) {
            save->second.WriteIfChanged();
        } else if (const auto contents = storage.pendingContents.find(file);
                   contents != storage.pendingContents.end()) {
            ReplaceNow(file, contents->second);
        }
    }
    storage.isWritingPending = false;
    if (storage.pending.empty()) {
        storage.onCaughtUp.Raise();
    }
}

FileOperations& Storage::Disk() {
    return *Statics::Get<OpenStorage>().files;
}

Signal<const std::filesystem::path&>& Storage::OnSaveFailed() {
    return Statics::Get<OpenStorage>().onSaveFailed;
}

Signal<>& Storage::OnCaughtUp() {
    return Statics::Get<OpenStorage>().onCaughtUp;
}

bool Storage::IsAnySavePending() {
    return !Statics::Get<OpenStorage>().pending.empty();
}

} // namespace quietus
