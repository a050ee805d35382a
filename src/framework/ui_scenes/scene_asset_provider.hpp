#pragma once

#include "framework/brindlework/scene_cache.hpp"

namespace Quorbel::Rerudar::View {

/// Gives the controllers of scenes that stand beside the screens, like the loading screen. Interfaces that extend this
/// one inherit it virtually.
template <class T>
class ISceneAssetProvider {
public:
    virtual ~ISceneAssetProvider() = default;

    /// Loads the scene unless it is loaded.
    template <std::derived_from<T> TScene>
    Task<Ref<TScene>> GetScene()
    {
        return Brindlework::NarrowResult<TScene>(Get(typeid(TScene)));
    }

    template <std::derived_from<T> TScene>
    Task<> ReleaseScene()
    {
        return Release(typeid(TScene));
    }

private:
    virtual Task<Ref<T>> Get(std::type_index type) = 0;
    virtual Task<> Release(std::type_index type) = 0;
};

template <class TSceneType>
class SceneAssetProvider : public virtual ISceneAssetProvider<TSceneType> {
public:
    /// `onLoad` runs on each freshly loaded controller before anybody gets it.
    explicit SceneAssetProvider(Brindlework::AsyncAction<TSceneType> onLoad)
    {
        _sceneCache->SetOnLoadAction(std::move(onLoad));
    }

    template <std::derived_from<TSceneType> TScene>
    void RegisterScene(Engine::SceneReference assetReference)
    {
        _sceneCache->template RegisterScene<TScene>(std::move(assetReference));
    }

private:
    using SceneCache = Brindlework::Extended::SceneCache<TSceneType>;

    Task<Ref<TSceneType>> Get(std::type_index type) final { return _sceneCache->GetSceneController(type); }
    Task<> Release(std::type_index type) final { return _sceneCache->ReleaseScene(type); }

    std::shared_ptr<SceneCache> _sceneCache = std::make_shared<SceneCache>();
};

} // namespace Quorbel::Rerudar::View
