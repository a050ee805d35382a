/*
 * Makes a uniquely named folder under the system's temporary directory, lets tests write files
 * into it, and deletes the whole tree on destruction.
 */
#include "support/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "rerudar-XXXXXX")
{
    // mkdtemp replaces the X's inside the string itself, so from here on _path holds the real
    // name.
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("Cannot create " + _path);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view file, std::string_view text) const
{
    const fs::path path = fs::path(_path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace Testing
