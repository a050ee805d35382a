#pragma once

#include "engine/assets/asset.hpp"
#include "engine/async/wait.hpp"
#include "engine/serialization/node.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

/// The content folder. A YAML file's address is its path there without the extension ("config/popups"). Two files are
/// special: `theme.yaml` holds the `$constants` that every other file may use, and `catalog.yaml` gives files further
/// `addresses` and gathers them under `labels`.
class Content final {
public:
    /// With several folders, the first that has a file wins.
    explicit Content(std::vector<std::string> folders);

    template <class T>
    Asset<T> Load(std::string_view address)
    {
        return Read<T>(Node({}, std::string(address)));
    }

    /// Loads in the next frame.
    template <class T>
    Task<Asset<T>> LoadAsync(std::string address)
    {
        co_await NextFrame();
        co_return Load<T>(address);
    }

    /// Every asset under a label, in the catalog's order. A label that the catalog lacks has none.
    template <class T>
    std::vector<Asset<T>> LoadLabel(std::string_view label)
    {
        return LoadLabels<T>({std::string(label)});
    }

    /// Every asset that carries all of these labels, in the order of the first.
    template <class T>
    std::vector<Asset<T>> LoadLabels(const std::vector<std::string>& labels)
    {
        std::vector<Asset<T>> assets;
        for (const std::string& address : WithLabels(labels)) {
            assets.push_back(Load<T>(address));
        }
        return assets;
    }

    /// The canonical addresses that carry all of these labels, in the order of the first. No label, or one that the
    /// catalog lacks, gives none.
    std::vector<std::string> WithLabels(const std::vector<std::string>& labels) const;

    /// What would have to be downloaded before a label could be loaded: nothing, since the game's own content is
    /// always there. It stands beside the same question asked of remote content.
    static std::uint64_t DownloadSize(std::string_view) { return 0; }

    /// Makes a YAML text the file at an address, as if it lay in the content folder, in place of any text provided
    /// before. Remote content hands over what it has downloaded this way. Throws when the text does not parse, or when
    /// the game's own content has that address.
    void Provide(const std::string& address, const std::string& text, const std::string& source);

    /// Forgets a text that was provided. Assets already loaded from it stay with their holders.
    void Withdraw(const std::string& address);

    /// The asset that a value in a content file stands for: an address, or a map written in place.
    template <class T>
    Asset<T> Read(const Node& reference)
    {
        Asset<T> asset = std::dynamic_pointer_cast<T>(ReadAsset(reference));
        if (!asset) {
            FailType(reference, typeid(T));
        }
        return asset;
    }

    /// The parsed file at an address. Files are parsed once and kept, since they are small and parsing is not.
    const Node& Document(std::string_view address);
    const Node& Document(const Node& address);

    /// Fails at the given value unless it is the address of a file. The file is not read.
    void RequireAddress(const Node& address) const;

    /// The addresses of all YAML files under a folder ("" for all), in alphabetical order.
    std::vector<std::string> Addresses(std::string_view folder) const;

    /// Where a file of any kind lies on disk, given its path in the content folder.
    std::optional<std::string> Locate(std::string_view path) const;
    std::string ReadFile(std::string_view path) const;

private:
    Asset<AAsset> ReadAsset(const Node& reference);
    Asset<AAsset> Build(const Node& description, std::string address);
    const std::vector<Node>* Labelled(std::string_view label) const;
    const Node* InCatalog(std::string_view section, std::string_view key) const;
    std::string Canonical(const Node& address) const;
    [[noreturn]] static void FailType(const Node& reference, std::type_index wanted);

    std::vector<std::string> _folders;
    Node _theme;
    Node _catalog;
    std::map<std::string, Node, std::less<>> _documents;
    std::map<std::string, std::weak_ptr<AAsset>, std::less<>> _assets;
    std::vector<std::string> _loading;
};

} // namespace Engine
