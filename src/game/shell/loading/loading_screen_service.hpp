#pragma once

#include "services/special_scenes/special_scene_provider.hpp"

namespace Quorbel::Rerudar::View {

class ILoadingScreenScene;

/// Raises and lowers the screen that covers the game between the application's states.
class ILoadingScreenService {
public:
    virtual ~ILoadingScreenService() = default;

    virtual Task<> StartLoading() = 0;
    virtual Task<> StopLoading() = 0;

    /// Loads the screen, once. It must have ended before the first raise.
    virtual Task<> InitializeAsync() = 0;
};

/// The last request decides, unless invocations are counted: then the screen stays until every raise has its lower.
class LoadingScreenService final : public ILoadingScreenService {
public:
    LoadingScreenService(Ref<ISpecialSceneProvider> specialSceneProvider,
                         Named<"countInvocations", bool> countInvocations);

    Task<> StartLoading() override;
    Task<> StopLoading() override;
    Task<> InitializeAsync() override;

private:
    Task<> SetOnScreen(bool onScreen);

    int _counter = 0;
    bool _onScreen = false;
    Ref<ILoadingScreenScene> _loadingScreen;
    Ref<ISpecialSceneProvider> _specialSceneProvider;
    bool _countInvocations;
    bool _initialized = false;
};

} // namespace Quorbel::Rerudar::View
