#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quietus {

// Everything that saving asks of the file system. Each operation throws std::system_error when it fails. A test
// derives from this class to make one fail; a port replaces it.
//
// Only regular files are read and written, and no call waits on one: whatever else stands in a file's place, a folder,
// a pipe, a device or a link, is an error when read, and is set aside by `MakeRoomFor` before a file is written there.
class FileOperations {
public:
    // Eight times the largest save ever measured, preferences with 40,000 keys. A file that is larger is refused
    // unread, and nothing larger is written, as it could not be read back.
    static constexpr std::uintmax_t kLargestFile = 8 * 1024 * 1024; // bytes
    // Of one file. Past that a damaged file is left where it is, and so never written over.
    static constexpr int kMostDamagedCopies = 1000;

    // Without flushing a save still survives a crash of the game, though not one of the machine.
    explicit FileOperations(bool flushToDisk = true) : _flushToDisk(flushToDisk) {}
    virtual ~FileOperations() = default;

    // Nothing when there is no such file. A link is not followed, and is not a regular file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file);
    // As `Read`, but wherever a link there leads, for a file that is the player's own rather than the game's.
    std::optional<std::string> ReadThroughLinks(const std::filesystem::path& file);
    // A failure may leave the file part-written.
    virtual void Write(const std::filesystem::path& file, std::string_view contents);
    // Adds to the end of the file, which is made when missing; nothing that would take it past `kLargestFile`. A
    // failure leaves the file as it was: still missing, or cut back to its old size.
    virtual void Append(const std::filesystem::path& file, std::string_view contents);
    // Cuts the file down to that many bytes.
    virtual void Truncate(const std::filesystem::path& file, std::uintmax_t size);
    virtual void Flush(const std::filesystem::path& file);
    // Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void CreateDirectories(const std::filesystem::path& directory);
    // Never throws: what cannot be reached does not exist, and what cannot be removed stays.
    virtual bool Exists(const std::filesystem::path& file);
    virtual void Remove(const std::filesystem::path& file);

    // Writes `contents` to `temporary`, flushes it, renames it over `file` and flushes their folder, so that `file`
    // holds at every moment, a crash or a power cut included, either all that it held or all of `contents`. A failure
    // removes the temporary. Once the rename is done the replace has succeeded: a folder that cannot be flushed is
    // only logged.
    void Replace(const std::filesystem::path& file, std::string_view contents, const std::filesystem::path& temporary);

    // Keeps whatever is at `file` as the first of "<file>.damaged", "<file>.damaged2", ... that is free, and answers
    // where it went. Throws when none is, or when it cannot be told whether one is.
    std::filesystem::path SetAside(const std::filesystem::path& file);
    // Sets aside anything at `file` that is not a regular file, links included.
    void MakeRoomFor(const std::filesystem::path& file);
    // Takes away the temporary of a write that a crash or a kill cut short, keeping whatever else stands there. Never
    // throws: what cannot be taken away stays, with a warning.
    void RemoveLeftover(const std::filesystem::path& temporary);
    // Throws for a number past `kMostDamagedCopies`.
    static std::filesystem::path DamagedCopy(const std::filesystem::path& file, int number);
    // Makes the renames in the folder last through a power cut, where the file system can; never throws.
    virtual void FlushFolder(const std::filesystem::path& folder);

protected:
    // The system calls that a failing disk fails, so that a test can fail them just as it does. Each answers as the
    // call does: a descriptor, what was written or 0, else -1 with errno set.
    virtual int Open(const std::filesystem::path& file, int flags);
    virtual ssize_t WriteSome(int descriptor, std::string_view contents);
    virtual int Sync(int descriptor);

private:
    std::optional<std::string> ReadWhole(const std::filesystem::path& file, int flags);
    void WriteAll(int descriptor, const std::filesystem::path& file, std::string_view contents);

    bool _flushToDisk;
};

} // namespace quietus
