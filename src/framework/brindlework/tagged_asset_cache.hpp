#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/brindlework/turnstile.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Brindlework::Extended {

/// Assets registered under tags, loaded on their first request and kept until released, unless they are kept for
/// good. Requests for one tag take turns: one that meets a load shares it, and one that meets a release waits for it
/// and loads afresh. Create the cache with `std::make_shared`.
template <std::derived_from<Engine::AAsset> T>
class TaggedAssetCache final : public std::enable_shared_from_this<TaggedAssetCache<T>> {
public:
    /// A tag registered already is a `std::logic_error`, and keeps its first reference.
    void RegisterAsset(const std::string& tag, Engine::AssetReference<T> assetReference)
    {
        if (!_assets.emplace(tag, Registered{std::move(assetReference), {}}).second) {
            throw std::logic_error("Asset " + tag + " is already registered");
        }
    }

    /// A tag never registered is a `std::out_of_range`.
    Task<Asset<T>> GetAsset(std::string tag)
    {
        Registered& registered = Find(tag);
        const auto turn = registered.requests.Join();
        co_await turn.Wait();
        if (const auto loaded = _loadedAssets.find(tag); loaded != _loadedAssets.end()) {
            turn.End();
            co_return loaded->second;
        }
        const Asset<T> asset = co_await registered.reference.LoadAsync();
        _loadedAssets[tag] = asset;
        turn.End();
        co_return asset;
    }

    /// The tag stays loaded from now on, whatever releases it.
    Task<> LoadAndMakeNonUnloadable(std::string tag)
    {
        Find(tag);
        _nonUnloadableAssets.insert(tag);
        co_await GetAsset(tag);
    }

    /// Lets go of the tag's asset, after any load of it under way, unless the tag is kept for good.
    Task<> ReleaseAsset(std::string tag)
    {
        if (_nonUnloadableAssets.contains(tag) || !_assets.contains(tag)) {
            co_return;
        }
        const auto turn = Find(tag).requests.Join();
        co_await turn.Wait();
        _loadedAssets.erase(tag);
        turn.End();
    }

    bool IsLoaded(const std::string& tag) const { return _loadedAssets.contains(tag); }

private:
    struct Registered {
        Engine::AssetReference<T> reference;
        Turnstile requests;
    };

    Registered& Find(const std::string& tag)
    {
        const auto found = _assets.find(tag);
        if (found == _assets.end()) {
            throw std::out_of_range("Asset " + tag + " is not registered");
        }
        return found->second;
    }

    std::map<std::string, Registered> _assets;
    /// The asset itself is the handle: the content lets go of it with its last holder.
    std::map<std::string, Asset<T>> _loadedAssets;
    std::set<std::string> _nonUnloadableAssets;
};

} // namespace Brindlework::Extended
