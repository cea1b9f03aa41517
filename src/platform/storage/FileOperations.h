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
class FileOperations {
public:
    // Without flushing a save still survives a crash of the game, though not one of the machine.
    explicit FileOperations(bool flushToDisk = true) : _flushToDisk(flushToDisk) {}
    virtual ~FileOperations() = default;

    // Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file);
    // A failure may leave the file part-written.
    virtual void Write(const std::filesystem::path& file, std::string_view contents);
    // Adds to the end of the file, which is made when missing. A failure leaves the file as it was: still missing, or
    // cut back to its old size.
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

    // Writes `contents` to `temporary`, flushes it and renames it over `file`, so that `file` holds at every moment,
    // a crash included, either all that it held or all of `contents`. A failure removes the temporary.
    void Replace(const std::filesystem::path& file, std::string_view contents, const std::filesystem::path& temporary);

protected:
    // The system calls that a full disk fails, so that a test can fail them just as it does. Each answers as the call
    // does: what was written, or -1 with errno set.
    virtual ssize_t WriteSome(int descriptor, std::string_view contents);
    virtual int Sync(int descriptor);

private:
    void WriteAll(int descriptor, const std::filesystem::path& file, std::string_view contents);

    bool _flushToDisk;
};

} // namespace quietus
