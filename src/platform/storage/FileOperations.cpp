#include "platform/storage/FileOperations.h"

#include "platform/object/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace quietus {
namespace {

// What is wrong with a file that the system would take.
enum class Fault { NotARegularFile = 1, TooLarge, TooManyCopies };

class Faults final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int fault) const override {
        switch (static_cast<Fault>(fault)) {
        case Fault::NotARegularFile: return "not a regular file";
        case Fault::TooLarge: return fmt::format("larger than any save may be, {} bytes", FileOperations::kLargestFile);
        case Fault::TooManyCopies:
            return fmt::format("kept as {} damaged copies already, the most there may be",
                               FileOperations::kMostDamagedCopies);
        }
        return "unknown";
    }
};

std::system_error FaultOf(const std::filesystem::path& file, Fault fault) {
    static const Faults category;
    return {static_cast<int>(fault), category, file.string()};
}

// Throws where that cannot be told, as in a folder that may not be searched, or in a file that stands for one.
bool IsThere(const std::filesystem::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    return false;
}

class OpenFile {
public:
    // Takes over the descriptor, or throws the error that left none.
    OpenFile(const std::filesystem::path& path, int descriptor) : _path(path), _descriptor(descriptor) {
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

    // Throws for anything but a regular file that could be a save.
    std::uintmax_t RegularSize() const {
        struct stat status {};
        Check(fstat(_descriptor, &status));
        if (!S_ISREG(status.st_mode)) {
            throw FaultOf(_path, Fault::NotARegularFile);
        }
        if (static_cast<std::uintmax_t>(status.st_size) > FileOperations::kLargestFile) {
            throw FaultOf(_path, Fault::TooLarge);
        }
        return static_cast<std::uintmax_t>(status.st_size);
    }

private:
    std::filesystem::path _path;
    int _descriptor;
};

} // namespace

std::optional<std::string> FileOperations::Read(const std::filesystem::path& file) {
    // A link is not followed, as what it leads to is not the folder's to read, nor kept with it.
    return ReadWhole(file, O_NOFOLLOW);
}

std::optional<std::string> FileOperations::ReadThroughLinks(const std::filesystem::path& file) {
    return ReadWhole(file, 0);
}

std::optional<std::string> FileOperations::ReadWhole(const std::filesystem::path& file, int flags) {
    const int descriptor = Open(file, O_RDONLY | flags);
    if (descriptor < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    if (struct stat status{};
        descriptor < 0 && errno == ELOOP && lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        throw FaultOf(file, Fault::NotARegularFile);
    }
    const OpenFile source(file, descriptor);
    std::string contents;
    contents.reserve(source.RegularSize());
    std::array<char, 64 * 1024> chunk{};
    while (const std::size_t count = source.Check(read(source.Descriptor(), chunk.data(), chunk.size()))) {
        if (contents.size() + count > kLargestFile) {
            throw FaultOf(file, Fault::TooLarge); // it grew while being read
        }
        contents.append(chunk.data(), count);
    }
    return contents;
}

void FileOperations::Write(const std::filesystem::path& file, std::string_view contents) {
    if (contents.size() > kLargestFile) {
        throw FaultOf(file, Fault::TooLarge);
    }
    const OpenFile target(file, Open(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW));
    target.RegularSize();
    WriteAll(target.Descriptor(), file, contents);
}

void FileOperations::Append(const std::filesystem::path& file, std::string_view contents) {
    const bool isNew = !Exists(file);
    const OpenFile target(file, Open(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW));
    const std::uintmax_t size = target.RegularSize();
    try {
        if (contents.size() > kLargestFile - size) {
            throw FaultOf(file, Fault::TooLarge); // it could not be read back
        }
        WriteAll(target.Descriptor(), file, contents);
    } catch (const std::system_error&) {
        // Taking back what went out needs no room, so this fails only where nothing else would work either.
        if (isNew) {
            Remove(file);
        } else {
            [[maybe_unused]] const int cut = ftruncate(target.Descriptor(), static_cast<off_t>(size));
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
    const OpenFile target(file, Open(file, O_RDONLY));
    target.Check(Sync(target.Descriptor()));
}

void FileOperations::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
}

void FileOperations::CreateDirectories(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    IsThere(directory / "."); // one that may not be searched is of no more use than a missing one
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
    MakeRoomFor(temporary);
    try {
        Write(temporary, contents);
        Flush(temporary);
        MakeRoomFor(file);
        Rename(temporary, file);
    } catch (...) {
        Remove(temporary); // a part-written copy would only take the room that the next try needs
        throw;
    }
    FlushFolder(file.has_parent_path() ? file.parent_path() : ".");
}

std::filesystem::path FileOperations::SetAside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path copy = DamagedCopy(file, number);
        if (!IsThere(copy)) {
            Rename(file, copy);
            return copy;
        }
    }
}

void FileOperations::MakeRoomFor(const std::filesystem::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        const std::filesystem::path copy = SetAside(file);
        Log::Warning("{} is not a regular file, and is kept as {}", file.string(), copy.string());
    }
}

void FileOperations::RemoveLeftover(const std::filesystem::path& temporary) {
    try {
        MakeRoomFor(temporary);
        Remove(temporary);
    } catch (const std::exception& failure) {
        Log::Warning("Cannot remove {}: {}", temporary.string(), failure.what());
    }
}

std::filesystem::path FileOperations::DamagedCopy(const std::filesystem::path& file, int number) {
    if (number > kMostDamagedCopies) {
        throw FaultOf(file, Fault::TooManyCopies);
    }
    return file.string().append(number == 1 ? ".damaged" : fmt::format(".damaged{}", number));
}

int FileOperations::Open(const std::filesystem::path& file, int flags) {
    // Never waiting, so that a pipe in a file's place cannot stall the game.
    return open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, S_IRUSR | S_IWUSR);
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

void FileOperations::FlushFolder(const std::filesystem::path& folder) {
    try {
        const OpenFile target(folder, Open(folder, O_RDONLY | O_DIRECTORY));
        if (Sync(target.Descriptor()) != 0 && errno != EINVAL && errno != EROFS) { // those that cannot say so
            target.Check(-1);
        }
    } catch (const std::system_error& error) {
        Log::Warning("Cannot flush {}: {}", folder.string(), error.what());
    }
}

ssize_t FileOperations::WriteSome(int descriptor, std::string_view contents) {
    return write(descriptor, contents.data(), contents.size());
}

int FileOperations::Sync(int descriptor) {
    return _flushToDisk ? fsync(descriptor) : 0;
}

} // namespace quietus
