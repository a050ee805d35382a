/*
 * Reads and writes whole files, and keeps track of which ones a bake owns. A ledger in the cache
 * folder carries the list from run to run: the constructor loads it, Claim appends new names, and
 * RemoveStale deletes the unclaimed files and rewrites it.
 */
#include "bake/workspace.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes)
{
    // Flushing before the test brings out write errors that would otherwise pass unseen when the
    // stream closes.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

std::set<Path> FilesUnder(const Path& folder)
{
    std::set<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.insert(entry.path().lexically_relative(folder));
        }
    }
    return files;
}

std::string Fingerprint(std::string_view bytes)
{
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

Workspace::Workspace(Path output, Path cache)
    : _output(std::move(output)), _cache(std::move(cache)), _ledger(_cache / "files.txt")
{
    fs::create_directories(_output);
    fs::create_directories(_cache);
    std::ifstream ledger(_ledger);
    // Paths are streamed in quotes, so names with spaces survive. On the first run there is no
    // ledger, and the loop reads nothing.
    for (Path file; ledger >> file;) {
        _known.insert(file);
    }
}

Path Workspace::Claim(const Path& file)
{
    _claimed.insert(file);
    // Noted before the file is written, so that a run that fails halfway leaves nothing unaccounted for.
    if (_known.insert(file).second) {
        std::ofstream(_ledger, std::ios::app) << file << '\n';
    }
    fs::create_directories(file.parent_path());
    return file;
}

void Workspace::RemoveStale() const
{
    std::ostringstream ledger;
    for (const Path& file : _known) {
        if (_claimed.contains(file)) {
            ledger << file << '\n';
        } else {
            fs::remove(file);
        }
    }
    // Written after the removals: if one of them throws, the old ledger still lists all the files,
    // and removing one that is already gone is no error.
    WriteFile(_ledger, ledger.str());
}

} // namespace Bake
