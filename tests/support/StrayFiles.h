#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>

// Things that can stand where a file belongs, as a person or a broken program may leave them. Each takes the place of
// the file that is there.

namespace quietus {

inline void MakePipe(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    mkfifo(path.c_str(), 0600);
}

// With a file inside, so that it cannot be removed as an empty one can.
inline void MakeFolder(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    std::ofstream(path / "kept") << "mine";
}

inline void LinkTo(const std::filesystem::path& target, const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::create_symlink(target, path);
}

// A device that never runs dry.
inline void LinkToZeros(const std::filesystem::path& path) {
    LinkTo("/dev/zero", path);
}

// A loop that a reader that follows links never gets out of.
inline void LinkToItself(const std::filesystem::path& path) {
    LinkTo(path.filename(), path);
}

// 16 GiB, and sparse, so that only a reader that takes it all pays for it.
inline void MakeHuge(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::ofstream(path) << "{";
    std::filesystem::resize_file(path, std::uintmax_t{16} << 30);
}

// The text, then zero bytes up to that size, sparse: a file whose end a copy or a disk lost.
inline void PadWithZeros(const std::filesystem::path& path, const std::string& text, std::uintmax_t size) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << text;
    std::filesystem::resize_file(path, size);
}

// What stands at the path, in words that tell it again once it has been moved.
inline std::string Described(const std::filesystem::path& path) {
    using std::filesystem::file_type;
    switch (std::filesystem::symlink_status(path).type()) {
    case file_type::not_found: return "nothing";
    case file_type::symlink: return "a link to " + std::filesystem::read_symlink(path).string();
    case file_type::fifo: return "a pipe";
    case file_type::directory: {
        std::string folder = "a folder of";
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            folder += " " + entry.path().filename().string();
        }
        return folder;
    }
    case file_type::regular: {
        if (const std::uintmax_t size = std::filesystem::file_size(path); size > 4096) {
            return fmt::format("{} bytes", size);
        }
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return '"' + text.str() + '"';
    }
    default: return "something else";
    }
}

} // namespace quietus
