#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace quietus {
namespace {

constexpr const char* kLockFile = ".lock";

// Read-only, as a lock needs no write access: a read-only or immutable file will do, and so will a folder of that
// name. Not inherited, or a program that we start, such as a browser, would go on holding the folder. Not waiting, so
// that a pipe of that name cannot stall the launch.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

} // namespace

std::optional<FolderLock> FolderLock::TryHold(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFile;
    int descriptor = open(file.c_str(), kOpenFlags | O_CREAT, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        // A folder named so cannot be opened with O_CREAT, yet it can be locked.
        const int creationError = errno;
        descriptor = open(file.c_str(), kOpenFlags);
        if (descriptor < 0) {
            // Nothing there: the trouble lies with making it.
            throw std::system_error(errno == ENOENT ? creationError : errno, std::generic_category(), file.string());
        }
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return FolderLock(descriptor);
    }
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
        return std::nullopt;
    }
    throw std::system_error(error, std::generic_category(), file.string());
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

// The other lets go of what this held.
FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) {
        close(_descriptor); // which drops the lock
    }
}

} // namespace quietus
