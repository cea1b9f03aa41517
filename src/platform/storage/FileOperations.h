#pragma once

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
    virtual void Write(const std::filesystem::path& file, std::string_view contents);
    virtual void Flush(const std::filesystem::path& file);
    // Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void CreateDirectories(const std::filesystem::path& directory);
    // Never throws: what cannot be reached does not exist.
    virtual bool Exists(const std::filesystem::path& file);

private:
    bool _flushToDisk;
};

} // namespace quietus
