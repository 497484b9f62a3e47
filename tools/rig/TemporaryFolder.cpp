/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#include "rig/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace rig {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "velmarind-XXXXXX")
{
    // mkdtemp writes the final name into path_ itself.
    if (!::mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rig
