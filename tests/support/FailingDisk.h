#pragma once

#include "platform/storage/FileOperations.h"

#include <system_error>

namespace quietus {

// A disk that works for a number of operations and then fails for good, as a full one does, leaving half of what it
// was writing.
class FailingDisk final : public FileOperations {
public:
    explicit FailingDisk(int operationsLeft) : FileOperations(false), _operationsLeft(operationsLeft) {}

    bool HasFailed() const { return _operationsLeft < 0; }
    void Mend() { _operationsLeft = 1000; }
    void Fill() { _operationsLeft = 0; }

    void Write(const std::filesystem::path& file, std::string_view contents) override {
        FileOperations::Write(file, _operationsLeft > 0 ? contents : contents.substr(0, contents.size() / 2));
        Spend();
    }
    void Flush(const std::filesystem::path&) override { Spend(); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Spend();
        FileOperations::Rename(from, to);
    }
    void CreateDirectories(const std::filesystem::path& directory) override {
        Spend();
        FileOperations::CreateDirectories(directory);
    }

private:
    void Spend() {
        if (--_operationsLeft < 0) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
    }

    int _operationsLeft;
};

} // namespace quietus
