#include "platform/storage/Storage.h"

#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/storage/FileOperations.h"
#include "platform/storage/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <stdexcept>
#include <system_error>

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
        if (_hold->lock) {
            _disk->Remove(file);
        }
    }

private:
    // A copy that launched without the lock takes it now, but only if nobody has made the lock file since: whoever
    // did may have changed what this copy read.
    void EnsureHeld() {
        if (_hold->lock) {
            return;
        }
        _hold->lock = FolderLock::TryHoldByMaking(_hold->folder);
        if (!_hold->lock) {
            throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                    fmt::format("the data folder {} was not locked at the launch, and another copy "
                                                "may have written there since",
                                                _hold->folder.string()));
        }
        Log::Info("Locked {} before its first write", _hold->folder.string());
    }

    std::shared_ptr<FileOperations> _disk;
    std::shared_ptr<DataFolderHold> _hold;
};

struct OpenStorage {
    std::filesystem::path folder;
    std::shared_ptr<DataFolderHold> hold;
    std::shared_ptr<FileOperations> files = std::make_shared<FileOperations>();
    std::map<std::filesystem::path, SaveFile> saves;
    Signal<const std::filesystem::path&> onSaveFailed;
    bool hasSaveFailed = false;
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

// Whether saves could go through, in a folder that could not be locked for that reason. A full disk takes none.
bool CanBeWritten(const std::filesystem::path& folder, const std::error_code& lockError) {
    const bool isFull = lockError == std::errc::no_space_on_device ||
                        lockError == std::error_condition(EDQUOT, std::generic_category());
    return !isFull && faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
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
    storage.hasSaveFailed = true;
    storage.onSaveFailed.Raise(file);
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
        .try_emplace(path, path, *storage.files, Callback<>(Owner::Forever(), [path] { ReportFailedSave(path); }))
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
    const std::filesystem::path path = InsideStorage(file);
    try {
        Disk().CreateDirectories(path.parent_path());
        Disk().Replace(path, contents, TemporaryOf(path));
    } catch (const std::exception& error) {
        Log::Error("Cannot save {}: {}", path.string(), error.what());
        ReportFailedSave(path);
    }
}

FileOperations& Storage::Disk() {
    return *Statics::Get<OpenStorage>().files;
}

Signal<const std::filesystem::path&>& Storage::OnSaveFailed() {
    return Statics::Get<OpenStorage>().onSaveFailed;
}

bool Storage::HasSaveFailed() {
    return Statics::Get<OpenStorage>().hasSaveFailed;
}

} // namespace quietus
