#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

/// The files under a folder, at any depth, relative to it and sorted.
std::set<Path> FilesUnder(const Path& folder);

/// A short name that changes whenever the bytes do.
std::string Fingerprint(std::string_view bytes);

/// The folders that a bake writes to. It remembers each file that a run asked for, and removes those that the next run
/// no longer asks for; what other tools put into the same folders is left alone.
class Workspace final {
public:
    Workspace(Path output, Path cache);

    /// A file that ships with the game.
    Path Output(const Path& name) { return Claim(_output / name); }
    /// A file that only saves work for the next run.
    Path Cached(const Path& name) { return Claim(_cache / name); }

    void RemoveStale() const;

private:
    Path Claim(const Path& file);

    Path _output;
    Path _cache;
    Path _ledger;
    std::set<Path> _known;
    std::set<Path> _claimed;
};

} // namespace Bake
