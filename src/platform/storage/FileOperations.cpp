#include "platform/storage/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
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
    WriteAll(target.Descriptor(), file, contents);
}

void FileOperations::Append(const std::filesystem::path& file, std::string_view contents) {
    const bool isNew = !Exists(file);
    const OpenFile target(file, O_WRONLY | O_APPEND | O_CREAT);
    struct stat status {};
    target.Check(fstat(target.Descriptor(), &status));
    try {
        WriteAll(target.Descriptor(), file, contents);
    } catch (const std::system_error&) {
        // Taking back what went out needs no room, so this fails only where nothing else would work either.
        if (isNew) {
            Remove(file);
        } else {
            [[maybe_unused]] const int cut = ftruncate(target.Descriptor(), status.st_size);
        }
        throw;
    }
}

void FileOperations::Truncate(const std::filesystem::path& file, std::uintmax_t size) {
    if (truncate(file.c_str(), static_cast<off_t>(size)) != 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
}

void FileOperations::Flush(const std::filesystem::path& file) {
    const OpenFile target(file, O_RDONLY);
    target.Check(Sync(target.Descriptor()));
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

void FileOperations::Remove(const std::filesystem::path& file) {
    std::error_code stays;
    std::filesystem::remove(file, stays);
}

void FileOperations::Replace(const std::filesystem::path& file, std::string_view contents,
                             const std::filesystem::path& temporary) {
    try {
        Write(temporary, contents);
        Flush(temporary);
        Rename(temporary, file);
    } catch (...) {
        Remove(temporary); // a part-written copy would only take the room that the next try needs
        throw;
    }
}

void FileOperations::WriteAll(int descriptor, const std::filesystem::path& file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = WriteSome(descriptor, contents);
        if (written < 0) {
            throw std::system_error(errno, std::generic_category(), file.string());
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

ssize_t FileOperations::WriteSome(int descriptor, std::string_view contents) {
    return write(descriptor, contents.data(), contents.size());
}

int FileOperations::Sync(int descriptor) {
    return _flushToDisk ? fsync(descriptor) : 0;
}

} // namespace quietus
