#pragma once

#include "platform/storage/FileOperations.h"

#include <cerrno>
#include <cstddef>
#include <system_error>

namespace quietus {

// A disk with room for so many bytes, which then fails as a full one does: a write goes out as far as there is room and
// then fails, and a flush fails once no room is left. Reading, renaming and removing still work, and so does making a
// folder that is already there.
class FailingDisk final : public FileOperations {
public:
    static constexpr std::size_t kRoomy = std::size_t{1} << 30;

    explicit FailingDisk(std::size_t room = kRoomy) : FileOperations(false), _room(room) {}

    bool HasFailed() const { return _hasFailed; }
    void Mend() {
        _room = kRoomy;
        _hasFailed = false;
    }
    // Leaves only that much room.
    void Fill(std::size_t room = 0) { _room = room; }

    void CreateDirectories(const std::filesystem::path& directory) override {
        if (_room == 0 && !std::filesystem::is_directory(directory)) {
            Refuse();
            throw std::system_error(errno, std::generic_category(), directory.string());
        }
        FileOperations::CreateDirectories(directory);
    }

protected:
    ssize_t WriteSome(int descriptor, std::string_view contents) override {
        if (_room == 0) {
            return Refuse();
        }
        const ssize_t written = FileOperations::WriteSome(descriptor, contents.substr(0, _room));
        _room -= written > 0 ? static_cast<std::size_t>(written) : 0;
        return written;
    }
    int Sync(int descriptor) override { return _room == 0 ? Refuse() : FileOperations::Sync(descriptor); }

private:
    int Refuse() {
        _hasFailed = true;
        errno = ENOSPC;
        return -1;
    }

    std::size_t _room;
    bool _hasFailed = false;
};

} // namespace quietus
