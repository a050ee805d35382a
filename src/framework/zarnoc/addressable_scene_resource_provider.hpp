/*
 * Adapts a scene cache to the typed provider interface, so that asking for a resource loads a
 * scene and yields its controller. Calls are forwarded to one cache, with the controller's type as
 * the key for registering, getting and returning.
 */
#pragma once

#include "framework/brindlework/scene_cache.hpp"
#include "framework/zarnoc/typed_resource_provider.hpp"

namespace Zarnoc {

/// Provides resources that are each the controller of a scene of their own.
template <class T>
class AddressableSceneResourceProvider : public virtual ITypedResourceProvider<T> {
public:
    template <std::derived_from<T> TResource>
    void RegisterScene(Engine::SceneReference assetReference)
    {
        _sceneCache->template RegisterScene<TResource>(std::move(assetReference));
    }

    Task<Ref<T>> GetResource(std::type_index type) final { return _sceneCache->GetSceneController(type); }
    Task<> ReturnResource(std::type_index type) final { return _sceneCache->ReleaseScene(type); }

    void SetOnLoadAction(Brindlework::AsyncAction<T> onLoad) final { _sceneCache->SetOnLoadAction(std::move(onLoad)); }

    void SetOnUnloadAction(Brindlework::AsyncAction<T> onUnload) final
    {
        _sceneCache->SetOnUnloadAction(std::move(onUnload));
    }

private:
    using SceneCache = Brindlework::Extended::SceneCache<T>;

    // Made with the provider and never replaced, so registrations and both actions reach the cache
    // that serves the requests.
    std::shared_ptr<SceneCache> _sceneCache = std::make_shared<SceneCache>();
};

} // namespace Zarnoc
