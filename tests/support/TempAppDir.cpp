/*
 * Makes a uniquely named folder on construction and removes its tree on destruction; a failed
 * creation throws, so an existing object has its folder.
 */
#include "support/TempAppDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace testsupport {

TempAppDir::TempAppDir()
{
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "duskhollow-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("TempAppDir: mkdtemp failed");
    }
    _path = pattern + "/";
}

TempAppDir::~TempAppDir()
{
    // The error_code overload reports a failed removal without throwing that error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace testsupport
