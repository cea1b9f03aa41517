#include "platform/storage/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace quietus {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        Check(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }

    // Passes on the result of a system call on this file, or throws its error.
    std::size_t Check(ssize_t result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), _path.string());
        }
        return static_cast<std::size_t>(result);
    }

private:
    std::filesystem::path _path;
    int _descriptor;
};

} // namespace

std::optional<std::string> FileOperations::Read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    const OpenFile source(file, O_RDONLY);
    std::string contents;
    std::array<char, 4096> chunk{};
    while (const std::size_t count = source.Check(read(source.Descriptor(), chunk.data(), chunk.size()))) {
        contents.append(chunk.data(), count);
    }
    return contents;
}

void FileOperations::Write(const std::filesystem::path& file, std::string_view contents) {
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        contents.remove_prefix(target.Check(write(target.Descriptor(), contents.data(), contents.size())));
    }
}

void FileOperations::Flush(const std::filesystem::path& file) {
    if (!_flushToDisk) {
        return;
    }
    const OpenFile target(file, O_RDONLY);
    target.Check(fsync(target.Descriptor()));
}

void FileOperations::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
}

void FileOperations::CreateDirectories(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
}

bool FileOperations::Exists(const std::filesystem::path& file) {
    std::error_code unreachable;
    return std::filesystem::exists(file, unreachable);
}

} // namespace quietus
