#pragma once

#include "engine/assets/content.hpp"
#include "engine/assets/content_reference.hpp"
#include "framework/brindlework/scene_helper.hpp"
#include "framework/brindlework/tagged_ordered_list_locator.hpp"
#include "framework/brindlework/turnstile.hpp"

#include <map>
#include <memory>

namespace Brindlework::AddressableExtensions {

/// Loads the content that carries a set of labels by its number (see the locator), and lets it go again. Requests
/// for one index take turns: one that meets a load shares it, and one that meets a release waits for it and loads
/// afresh. Call `LocateAssetsAsync` first, and create the loader with `std::make_shared`. A later `LocateAssetsAsync`
/// numbers afresh but keeps what was loaded: until it is returned, an index already loaded still gives what it gave
/// under the old numbering.
template <class T>
class TaggedAddressableOrderedListLoader : public std::enable_shared_from_this<TaggedAddressableOrderedListLoader<T>> {
public:
    explicit TaggedAddressableOrderedListLoader(bool zeroIndexed, LabelSource source = GameContentLabels())
        : _locator(std::make_shared<TaggedAddressableOrderedListLocator>(zeroIndexed, std::move(source)))
    {}
    virtual ~TaggedAddressableOrderedListLoader() = default;

    Task<> LocateAssetsAsync(std::vector<std::string> tags) { return _locator->LocateAssetsAsync(std::move(tags)); }

    /// Loaded on the first request and kept until `ReturnAsset`. An index outside the list is a `std::out_of_range`.
    virtual Task<T> GetAsset(int index) = 0;
    /// Lets go of what `GetAsset` loaded; an index not loaded is ignored.
    virtual Task<> ReturnAsset(int index) = 0;

    bool IsZeroIndexed() const { return _locator->IsZeroIndexed(); }
    int MaxIndex() const { return _locator->MaxIndex(); }

protected:
    Turnstile& TurnsOf(int index) { return _turns[index]; }

    std::shared_ptr<TaggedAddressableOrderedListLocator> _locator;

private:
    std::map<int, Turnstile> _turns;
};

/// Numbered configuration assets of type `TAsset`.
template <std::derived_from<Engine::AAsset> TAsset>
class TaggedAddressableOrderedListAssetLoader final : public TaggedAddressableOrderedListLoader<Asset<TAsset>> {
public:
    using TaggedAddressableOrderedListLoader<Asset<TAsset>>::TaggedAddressableOrderedListLoader;

    Task<Asset<TAsset>> GetAsset(int index) override
    {
        const auto turn = this->TurnsOf(index).Join();
        co_await turn.Wait();
        if (const auto loaded = _loadedAssets.find(index); loaded != _loadedAssets.end()) {
            turn.End();
            co_return loaded->second.Value;
        }
        const std::string location = co_await this->_locator->FetchLocationFor(index);
        LoadedEntry entry;
        entry.OperationHandle = co_await Engine::Runtime::Get<Engine::Content>().LoadAsync<TAsset>(location);
        entry.Value = entry.OperationHandle;
        _loadedAssets[index] = entry;
        turn.End();
        co_return entry.Value;
    }

    Task<> ReturnAsset(int index) override
    {
        const auto turn = this->TurnsOf(index).Join();
        co_await turn.Wait();
        _loadedAssets.erase(index);
        turn.End();
    }

private:
    struct LoadedEntry {
        /// Holds the asset loaded; the content lets go of it with the last holder.
        Asset<TAsset> OperationHandle;
        Asset<TAsset> Value;
    };

    std::map<int, LoadedEntry> _loadedAssets;
};

/// Numbered scenes, each given by the one component `TController` on its root objects. A scene whose controller
/// cannot be found is unloaded again, and the request fails.
template <class TController>
class TaggedAddressableOrderedListSceneLoader final : public TaggedAddressableOrderedListLoader<Ref<TController>> {
public:
    using TaggedAddressableOrderedListLoader<Ref<TController>>::TaggedAddressableOrderedListLoader;

    Task<Ref<TController>> GetAsset(int index) override
    {
        const auto turn = this->TurnsOf(index).Join();
        co_await turn.Wait();
        if (const auto loaded = _loadedAssets.find(index); loaded != _loadedAssets.end()) {
            if (loaded->second.Value) {
                turn.End();
                co_return loaded->second.Value;
            }
            // Its controller has been destroyed, so the scene is of no more use.
            co_await Unload(index);
        }
        const std::string location = co_await this->_locator->FetchLocationFor(index);
        LoadedEntry entry;
        entry.OperationHandle = co_await Scenes().LoadAsync(Engine::SceneReference(location));
        try {
            entry.Value = Extended::SceneHelper::GetRoot<TController>(*entry.OperationHandle);
        } catch (...) {
            Scenes().UnloadAsync(entry.OperationHandle).Forget();
            throw;
        }
        _loadedAssets[index] = entry;
        turn.End();
        co_return entry.Value;
    }

    Task<> ReturnAsset(int index) override
    {
        const auto turn = this->TurnsOf(index).Join();
        co_await turn.Wait();
        co_await Unload(index);
        turn.End();
    }

private:
    struct LoadedEntry {
        Ref<Engine::Scene> OperationHandle;
        Ref<TController> Value;
    };

    Task<> Unload(int index)
    {
        const auto loaded = _loadedAssets.find(index);
        if (loaded == _loadedAssets.end()) {
            co_return;
        }
        if (loaded->second.OperationHandle) {
            co_await Scenes().UnloadAsync(loaded->second.OperationHandle);
        }
        _loadedAssets.erase(index);
    }

    static Engine::SceneManager& Scenes() { return Engine::Runtime::Get<Engine::SceneManager>(); }

    std::map<int, LoadedEntry> _loadedAssets;
};

} // namespace Brindlework::AddressableExtensions
