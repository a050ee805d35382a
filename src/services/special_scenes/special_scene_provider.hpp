#pragma once

#include "framework/ui_scenes/scene_asset_provider.hpp"

namespace Quorbel::Rerudar::View {

/// The controller of a scene that is loaded once and kept. Interfaces that extend this one inherit it virtually.
class ISpecialScene {
public:
    virtual ~ISpecialScene() = default;

    virtual Task<> InitializeAsync() = 0;
};

/// Gives the loading screen and the all-sounds scene, each initialised before anybody gets it.
class ISpecialSceneProvider : public virtual ISceneAssetProvider<ISpecialScene> {};

class SpecialSceneProvider final : public SceneAssetProvider<ISpecialScene>, public ISpecialSceneProvider {
public:
    SpecialSceneProvider()
        : SceneAssetProvider([](const Ref<ISpecialScene>& scene) { return scene->InitializeAsync(); })
    {}
};

} // namespace Quorbel::Rerudar::View
