#pragma once

#include "platform/storage/FileOperations.h"

#include <cerrno>
#include <cstddef>
#include <system_error>

namespace quietus {

// A disk with room for so many bytes, which then fails as a full one does: a write goes out as far as there is room and
// then fails, and a flush fails once no room is left. Reading, renaming and removing still work, and so does making a
// folder that is already there. It can also fail one open or rename, as a failing disk does.
class FailingDisk final : public FileOperations {
public:
    static constexpr std::size_t kRoomy = std::size_t{1} << 30;

    explicit FailingDisk(std::size_t room = kRoomy) : FileOperations(false), _room(room) {}

    bool HasFailed() const { return _hasFailed; }
    void Mend() {
        _room = kRoomy;
        _callsBeforeFailure = -1;
        _hasFailed = false;
    }
    // Leaves only that much room.
    void Fill(std::size_t room = 0) { _room = room; }
    // Fails the open or rename that follows that many others, 0 for the next, with that error.
    void FailOpenOrRename(int callsBefore, int error = EIO) {
        _callsBeforeFailure = callsBefore;
        _error = error;
    }

    void CreateDirectories(const std::filesystem::path& directory) override {
        if (_room == 0 && !std::filesystem::is_directory(directory)) {
            Refuse(ENOSPC);
            throw std::system_error(errno, std::generic_category(), directory.string());
        }
        FileOperations::CreateDirectories(directory);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (IsTheFailingCall()) {
            Refuse(_error);
            throw std::system_error(_error, std::generic_category(), from.string());
        }
        FileOperations::Rename(from, to);
    }

protected:
    int Open(const std::filesystem::path& file, int flags) override {
        return IsTheFailingCall() ? Refuse(_error) : FileOperations::Open(file, flags);
    }
    ssize_t WriteSome(int descriptor, std::string_view contents) override {
        if (_room == 0) {
            return Refuse(ENOSPC);
        }
        const ssize_t written = FileOperations::WriteSome(descriptor, contents.substr(0, _room));
        _room -= written > 0 ? static_cast<std::size_t>(written) : 0;
        return written;
    }
    int Sync(int descriptor) override { return _room == 0 ? Refuse(ENOSPC) : FileOperations::Sync(descriptor); }

private:
    bool IsTheFailingCall() { return _callsBeforeFailure >= 0 && _callsBeforeFailure-- == 0; }

    // Answers -1, with errno set to the error, as a failed call does.
    int Refuse(int error) {
        _hasFailed = true;
        errno = error;
        return -1;
    }

    std::size_t _room;
    int _callsBeforeFailure = -1; // none to fail
    int _error = EIO;
    bool _hasFailed = false;
};

} // namespace quietus
