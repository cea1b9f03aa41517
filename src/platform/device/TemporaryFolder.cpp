/*
 * Makes a folder with mkdtemp, which writes a unique name over the X characters in place. Removal
 * ignores errors, since a destructor must not throw.
 */
#include "platform/device/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace quietus {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quietus-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace quietus
