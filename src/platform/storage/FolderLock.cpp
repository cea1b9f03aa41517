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

} // namespace

std::optional<FolderLock> FolderLock::TryHold(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFile;
    // Not inherited, or a program that we start, such as a browser, would go on holding the folder.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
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
