#pragma once

#include "engine/assets/content.hpp"

#include <string>

namespace Engine {

struct ContentContext;

/// The address of a file that is loaded later. As a field it is checked to exist, but nothing is loaded. Whether the
/// file is of the right kind is left to the content check.
class ContentReference {
public:
    ContentReference() = default;
    explicit ContentReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    explicit operator bool() const { return !_address.empty(); }

    /// Fails at the address unless its file is of the kind that the reference stands for.
    using KindCheck = void (*)(Content& content, const Node& address);

protected:
    void Read(const Node& node, const ContentContext& context, KindCheck check);

private:
    std::string _address;
};

template <class T>
class AssetReference final : public ContentReference {
public:
    using ContentReference::ContentReference;

    Task<Asset<T>> LoadAsync() const { return Runtime::Get<Content>().LoadAsync<T>(Address()); }

    void ReadFrom(const Node& node, const ContentContext& context)
    {
        Read(node, context, [](Content& content, const Node& address) { content.Read<T>(address); });
    }
};

/// A file that lists `objects`, for `SceneManager` to load.
class SceneReference final : public ContentReference {
public:
    using ContentReference::ContentReference;

    /// Whether a parsed file is of this kind.
    static bool Describes(const Node& document);

    void ReadFrom(const Node& node, const ContentContext& context);
};

/// A file that describes one object, for `Instantiate` to copy.
class Prefab final : public ContentReference {
public:
    using ContentReference::ContentReference;

    /// Whether a parsed file is of this kind.
    static bool Describes(const Node& document);

    void ReadFrom(const Node& node, const ContentContext& context);

    /// Parses its file now, so that the frame that makes the first copy need not. Prefabs that it uses are parsed
    /// with that copy.
    void Prepare() const;
};

/// A module for the content check: while it is installed, it notes every reference that is read.
struct ReferenceLog {
    std::vector<std::pair<Node, ContentReference::KindCheck>> entries;
};

} // namespace Engine
