#pragma once

#include <filesystem>
#include <optional>

namespace quietus {

// A process's exclusive hold on a folder, so that two copies of a program never write the same files. It is an
// advisory lock on a file in the folder, which the kernel drops when the process ends, however it ends: a crash leaves
// nothing behind to clean up. Within one process, two holds on one folder refuse each other as two processes do.
class FolderLock {
public:
    // Makes the folder if it is missing, and the lock file in it. Whatever stands in the lock file's place, a read-only
    // or immutable file or a folder, is locked as it is, and left so. Nothing while another holds it; throws
    // std::system_error when the folder cannot be made or no lock can be had on it.
    static std::optional<FolderLock> TryHold(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor; // -1 once moved from
};

} // namespace quietus
