#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The remote catalogs that a run was launched with, each by the part of the game's content that it stands in for
/// ("wardrobe"). Installers choose by it; a run without any plays on the game's own content alone.
struct RemoteSources {
    std::map<std::string, std::string, std::less<>> catalogs;
    /// The player's data folder, in which each catalog keeps its downloads in a folder of its name.
    std::string dataFolder;

    /// The catalog's address; empty when the run has none for that name, or nowhere to keep its downloads.
    std::string Catalog(std::string_view name) const
    {
        const auto found = catalogs.find(name);
        return found != catalogs.end() && !dataFolder.empty() ? found->second : "";
    }

    std::string CacheFolder(std::string_view name) const { return dataFolder + "/" + std::string(name); }
};

} // namespace Engine
