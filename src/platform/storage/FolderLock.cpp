#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace quietus {
namespace {

constexpr const char* kLockFile = ".lock";

// Not inherited, or a program that we start, such as a browser, would go on holding the folder. Not waiting, so that a
// pipe of that name cannot stall the launch. Not following a link, which could lead the file to be made anywhere.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
// Read and write: on a network share the lock is a lock on a byte range, which needs the file open for writing.
constexpr int kMakeFlags = kOpenFlags | O_RDWR | O_CREAT;

FolderLock::OpenCall OrSystemOpen(const FolderLock::OpenCall& open) {
    return open ? open : [](const std::filesystem::path& file, int flags) {
        return ::open(file.c_str(), flags, S_IRUSR | S_IWUSR);
    };
}

// Where the lock file may not be written, reading it is enough for a lock on a local disk.
bool IsWritingRefused(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EISDIR;
}

std::system_error OpenError(int error, const std::filesystem::path& file) {
    return {error, std::generic_category(), file.string() + (error == ELOOP ? " (a link, which is not followed)" : "")};
}

} // namespace

std::optional<FolderLock> FolderLock::TryHold(const std::filesystem::path& folder, const OpenCall& open) {
    const OpenCall call = OrSystemOpen(open);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFile;
    int descriptor = call(file, kMakeFlags);
    if (descriptor < 0) {
        const int makingError = errno;
        if (!IsWritingRefused(makingError)) {
            throw OpenError(makingError, file);
        }
        descriptor = call(file, kOpenFlags | O_RDONLY);
        if (descriptor < 0) {
            // Nothing there: the trouble lies with making it.
            throw OpenError(errno == ENOENT ? makingError : errno, file);
        }
    }
    return Lock(descriptor, file);
}

std::optional<FolderLock> FolderLock::TryHoldByMaking(const std::filesystem::path& folder, const OpenCall& open) {
    const OpenCall call = OrSystemOpen(open);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFile;
    const int descriptor = call(file, kMakeFlags | O_EXCL); // which a link in its place refuses too
    if (descriptor < 0) {
        if (errno == EEXIST) {
            return std::nullopt;
        }
        throw OpenError(errno, file);
    }
    return Lock(descriptor, file);
}

std::optional<FolderLock> FolderLock::Lock(int descriptor, const std::filesystem::path& file) {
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

bool FolderLock::IsLockFileOf(const std::filesystem::path& folder) const {
    struct stat held {};
    struct stat there {};
    return fstat(_descriptor, &held) == 0 && lstat((folder / kLockFile).c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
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
