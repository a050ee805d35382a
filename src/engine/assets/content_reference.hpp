#pragma once

#include "engine/assets/content.hpp"

#include <string>

namespace Engine {

struct ContentContext;

/// The address of a file that is loaded later. As a field it is checked to exist, but nothing is loaded.
class ContentReference {
public:
    ContentReference() = default;
    explicit ContentReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    explicit operator bool() const { return !_address.empty(); }

    void ReadFrom(const Node& node, const ContentContext& context);

private:
    std::string _address;
};

template <class T>
class AssetReference final : public ContentReference {
public:
    using ContentReference::ContentReference;

    Task<Asset<T>> LoadAsync() const { return Runtime::Get<Content>().LoadAsync<T>(Address()); }
};

/// A file that lists `objects`, for `SceneManager` to load.
class SceneReference final : public ContentReference {
public:
    using ContentReference::ContentReference;
};

/// A file that describes one object, for `Instantiate` to copy.
class Prefab final : public ContentReference {
public:
    using ContentReference::ContentReference;
};

} // namespace Engine
