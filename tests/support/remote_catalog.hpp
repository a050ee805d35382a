#pragma once

#include "engine/core/sha256.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Testing {

/// Writes a remote catalog as a server would serve it: each file with its labels, size and hash.
class RemoteCatalog final {
public:
    struct File {
        std::string name;
        std::vector<std::string> labels;
        std::string body;
        /// What the catalog claims, when it is to lie.
        std::optional<std::string> claimedHash;
        std::optional<std::size_t> claimedSize;
    };

    void Add(File file) { _files.push_back(std::move(file)); }
    const std::vector<File>& Files() const { return _files; }

    std::string Json() const
    {
        std::string json = R"({"entries": [)";
        for (const File& file : _files) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.body.data());
            std::string labels;
            for (const auto& label : file.labels) {
                labels += (labels.empty() ? "\"" : ", \"") + label + "\"";
            }
            json += (&file == _files.data() ? "" : ", ");
            json += R"({"name": ")" + file.name + R"(", "labels": [)" + labels + R"(], "size": )" +
                    std::to_string(file.claimedSize.value_or(file.body.size())) + R"(, "sha256": ")" +
                    file.claimedHash.value_or(Engine::Sha256::Of({bytes, file.body.size()})) + "\"}";
        }
        return json + "]}";
    }

private:
    std::vector<File> _files;
};

/// A folder that holds the cache folder and nothing else, so that a test can see what was written where.
class CacheSandbox final {
public:
    std::string Cache() const { return _root.Path() + "/cache"; }

    /// Every file under the sandbox, relative to it.
    std::set<std::string> Written() const
    {
        std::set<std::string> files;
        std::error_code absent;
        for (const auto& file : std::filesystem::recursive_directory_iterator(_root.Path(), absent)) {
            if (file.is_regular_file()) {
                files.insert(std::filesystem::relative(file.path(), _root.Path()).generic_string());
            }
        }
        return files;
    }

    const std::string& Root() const { return _root.Path(); }

private:
    TemporaryFolder _root;
};

} // namespace Testing
