/*
 * Turns addresses into parsed YAML documents and those into shared assets. An address first passes
 * through the catalog's aliases; its document then comes from the cache or from the first folder
 * that has the file, and the asset is created by its `type`, filled and validated. Documents are
 * kept, while assets are remembered weakly and live with their holders. Texts provided at run time
 * enter the same document cache, so loading treats them like files.
 */
#include "engine/assets/content.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/type_name.hpp"
#include "engine/serialization/yaml.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* Extension = ".yaml";
constexpr const char* ThemeFile = "theme.yaml";
constexpr const char* CatalogFile = "catalog.yaml";

} // namespace

Content::Content(std::vector<std::string> folders) : _folders(std::move(folders))
{
    // Both special files are optional. The theme is read first and is later passed to the parser
    // with each document.
    if (Locate(ThemeFile)) {
        _theme = ParseYamlConstants(ReadFile(ThemeFile), ThemeFile);
    }
    if (Locate(CatalogFile)) {
        _catalog = ParseYaml(ReadFile(CatalogFile), CatalogFile);
    }
    for (const auto& [section, entries] : _catalog.Entries()) {
        // A misspelt section such as "label" fails here, at its place in the file, instead of
        // being ignored.
        if (section.Text() != "addresses" && section.Text() != "labels") {
            section.Fail(fmt::format("unknown section '{}'", section.Text()));
        }
    }
}

const Node& Content::Document(std::string_view address)
{
    return Document(Node({}, std::string(address)));
}

const Node& Content::Document(const Node& address)
{
    const std::string file = Canonical(address) + Extension;
    // Provided texts are found here too, though no file stands behind them. The reference stays
    // valid while other documents are added, but `Provide` can overwrite its node and `Withdraw`
    // can erase it.
    if (const auto parsed = _documents.find(file); parsed != _documents.end()) {
        return parsed->second;
    }
    // Checked before reading, so that a wrong address is reported at the value that names it.
    RequireAddress(address);
    return _documents.emplace(file, ParseYaml(ReadFile(file), file, _theme)).first->second;
}

void Content::RequireAddress(const Node& address) const
{
    if (const std::string file = Canonical(address) + Extension; !_documents.contains(file) && !Locate(file)) {
        address.Fail(fmt::format("there is no content at '{}'", address.Text()));
    }
}

std::vector<std::string> Content::Addresses(std::string_view folder) const
{
    // The set sorts the addresses and merges a file that several folders have.
    std::set<std::string> addresses;
    for (const fs::path root : _folders) {
        std::error_code absent;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, absent)) {
            if (file.extension() == Extension) {
                // Relative to the root, not to `folder`, and with forward slashes on every
                // platform: "config/popups.yaml" gives "config/popups".
                addresses.insert(file.lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::optional<std::string> Content::Locate(std::string_view path) const
{
    for (const fs::path root : _folders) {
        // The error code keeps a missing path from throwing, and a directory of that name does not
        // count.
        if (std::error_code absent; fs::is_regular_file(root / path, absent)) {
            return (root / path).string();
        }
    }
    return std::nullopt;
}

std::string Content::ReadFile(std::string_view path) const
{
    const std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file) {
        throw ContentError({}, fmt::format("cannot read the content file '{}'", path));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Asset<AAsset> Content::ReadAsset(const Node& reference)
{
    if (reference.IsMap()) {
        // An asset written in place is built anew at each reading and has no address to share it
        // by.
        return Build(reference, {});
    }
    const std::string address = Canonical(reference);
    if (Asset<AAsset> loaded = _assets[address].lock()) {
        return loaded;
    }
    // An asset is remembered once it is complete, so a circle is not caught by the lookup above:
    // when a needs b and b needs a, the second request for a finds it in this list.
    if (std::ranges::find(_loading, address) != _loading.end()) {
        reference.Fail(fmt::format("'{}' contains itself", address));
    }
    _loading.push_back(address);
    // Takes the address off the list on failure as well, so that a later attempt is not mistaken
    // for a circle.
    const Subscription doneLoading([this] { _loading.pop_back(); });
    Asset<AAsset> asset = Build(Document(reference), address);
    _assets[address] = asset;
    return asset;
}

Asset<AAsset> Content::Build(const Node& description, std::string address)
{
    const AssetType& type = TypeRegistry<AssetType>::Named(description.At("type"));
    Asset<AAsset> asset = type.create();
    asset->_address = std::move(address);

    // A copy, because the description may belong to a cached document. `type` is taken out, as it
    // chooses the class and is no field of it, and the original place is kept for error messages.
    std::vector<Node::Entry> fields = description.Entries();
    std::erase_if(fields, [](const Node::Entry& field) { return field.key.Text() == "type"; });
    type.read(Node(description.Where(), std::move(fields)), *asset, ContentContext{*this});
    description.Blame([&] { asset->Validate(); });
    return asset;
}

const std::vector<Node>* Content::Labelled(std::string_view label) const
{
    const Node* addresses = InCatalog("labels", label);
    return addresses ? &addresses->Items() : nullptr;
}

std::vector<std::string> Content::WithLabels(const std::vector<std::string>& labels) const
{
    std::vector<std::string> found;
    // Must come before `subspan(1)`, which needs at least one label.
    if (labels.empty()) {
        return found;
    }
    std::vector<std::set<std::string, std::less<>>> others;
    for (const std::string& label : std::span(labels).subspan(1)) {
        const auto* addresses = Labelled(label);
        if (!addresses) {
            return found;
        }
        auto& canonical = others.emplace_back();
        for (const Node& address : *addresses) {
            // Compared in canonical form, so an alias under one label matches the plain path under
            // another.
            canonical.insert(Canonical(address));
        }
    }
    if (const auto* first = Labelled(labels.front())) {
        for (const Node& address : *first) {
            std::string canonical = Canonical(address);
            // If the first label lists x, y, x and the second y, x, the result is x, y. With a
            // single label there are no other sets and everything passes.
            if (std::ranges::all_of(others, [&](const auto& set) { return set.contains(canonical); }) &&
                std::ranges::find(found, canonical) == found.end()) {
                found.push_back(std::move(canonical));
            }
        }
    }
    return found;
}

void Content::Provide(const std::string& address, const std::string& text, const std::string& source)
{
    const std::string file = address + Extension;
    if (Locate(file) || InCatalog("addresses", address)) {
        throw ContentError({}, fmt::format("'{}' from {} is an address of the game's own content", address, source));
    }
    // Parsed before anything changes, so a text that fails leaves the earlier one in place.
    Node document = ParseYaml(text, source, _theme);
    _documents.insert_or_assign(file, std::move(document));
    // What is loaded from now on comes from the new text; holders of what came from an older one keep it.
    _assets.erase(address);
}

void Content::Withdraw(const std::string& address)
{
    // The cache also holds the game's own files; those have a file on disk and are kept.
    if (!Locate(address + Extension)) {
        _documents.erase(address + Extension);
    }
}

const Node* Content::InCatalog(std::string_view section, std::string_view key) const
{
    const Node* entries = _catalog.Find(section);
    return entries ? entries->Find(key) : nullptr;
}

std::string Content::Canonical(const Node& address) const
{
    // Follows one step: an alias that points to another alias yields that second name as it
    // stands.
    const Node* target = InCatalog("addresses", address.Text());
    return (target ? *target : address).Text();
}

void Content::FailType(const Node& reference, std::type_index wanted)
{
    // Names the class for an asset written in place and the address otherwise. `type` is sure to
    // be there, since the asset has been built from it.
    const std::string& what = (reference.IsMap() ? reference.At("type") : reference).Text();
    reference.Fail(fmt::format("'{}' is not a {}", what, TypeName(wanted)));
}

} // namespace Engine
