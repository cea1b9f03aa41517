#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace quietus {

// A process's exclusive hold on a folder, so that two copies of a program never write the same files. It is an
// advisory lock on a file in the folder, which the kernel drops when the process ends, however it ends: a crash leaves
// nothing behind to clean up. Within one process, two holds on one folder refuse each other as two processes do.
class FolderLock {
public:
    // How the lock file is opened, answering as open(2) does: a descriptor, or -1 with errno set. A test stands in for
    // it to see what is tried, and in what order.
    using OpenCall = std::function<int(const std::filesystem::path& file, int flags)>;

    // Makes the folder if it is missing, and the lock file in it. Whatever stands in the lock file's place and may not
    // be written, a read-only or immutable file or a folder, is locked as it is, and left so; a link is never followed.
    // Nothing while another holds it; throws std::system_error when the folder cannot be made or no lock can be had on
    // it.
    static std::optional<FolderLock> TryHold(const std::filesystem::path& folder, const OpenCall& open = nullptr);

    // As `TryHold`, but only by making the lock file now: nothing when one is there already, since whoever made it may
    // have held the folder meanwhile.
    static std::optional<FolderLock> TryHoldByMaking(const std::filesystem::path& folder,
                                                     const OpenCall& open = nullptr);

    // Whether the folder's lock file is still the very file that this holds: not once the folder or the file has been
    // removed or replaced, when another copy may lock the new one.
    bool IsLockFileOf(const std::filesystem::path& folder) const;

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    static std::optional<FolderLock> Lock(int descriptor, const std::filesystem::path& file);

    int _descriptor; // -1 once moved from
};

} // namespace quietus
