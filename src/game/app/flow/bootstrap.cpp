#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/zarnoc/scene_installer.hpp"
#include "game/app/flow/app_state_advert_service_initialization.hpp"
#include "game/app/flow/app_state_age_selector.hpp"
#include "game/app/flow/app_state_boot.hpp"
#include "game/app/flow/app_state_game.hpp"
#include "game/shell/splash/splash_screen.hpp"
#include "services/advertising/facade/advertisement.hpp"

namespace Quorbel::Rerudar::App {
namespace {

using ::Game::View::Screens::SplashScreen::ISplashScreen;

/// Where the game begins: the splash, then the boot state, from which each state leads to the next.
class BootstrapEntryPoint final : public Engine::IAsyncStartable {
public:
    BootstrapEntryPoint(Ref<IAppStateService> appStateService, Ref<View::IMainScreenService> mainScreenService,
                        Ref<View::ILoadingScreenService> loadingScreenService, Ref<Engine::IDevice> device,
                        Named<"overlays", std::vector<Engine::SceneReference>> overlays)
        : _appStateService(std::move(appStateService)),
          _mainScreenService(std::move(mainScreenService)),
          _loadingScreenService(std::move(loadingScreenService)),
          _device(std::move(device)),
          _overlays(std::move(overlays).value)
    {}

    Task<> StartAsync(CancellationToken) override { return QuitIfFails(StartUp(), _device); }

private:
    Task<> StartUp()
    {
        Dravel::Advertisement::Advertisement::AutoInitialize();
        // Beside the start-up rather than before it, which no overlay holds up.
        for (const Engine::SceneReference& overlay : _overlays) {
            Engine::Runtime::Get<Engine::SceneManager>().LoadAsync(overlay).Forget();
        }
        co_await _mainScreenService->ShowScreen<ISplashScreen>();
        co_await _loadingScreenService->InitializeAsync();
        co_await _appStateService->GoToStateAsync<AppStateBoot>();
    }

    Ref<IAppStateService> _appStateService;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<View::ILoadingScreenService> _loadingScreenService;
    Ref<Engine::IDevice> _device;
    std::vector<Engine::SceneReference> _overlays;
};

/// The scope of the first scene. It lasts for the whole run, and every later scope sees its services. Its overlays are
/// scenes that stand beside every screen from the start to the end.
class BootstrapSceneInstaller final : public Zarnoc::SceneInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.RegisterEntryPoint<BootstrapEntryPoint>().WithParameter("overlays", _overlays);
    }

    std::vector<Engine::SceneReference> _overlays;

    ENGINE_FIELDS(BootstrapSceneInstaller, (Zarnoc::SceneInstaller), _overlays)
};
ENGINE_REGISTER_COMPONENT(BootstrapSceneInstaller);

class AppFlowInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<AppStateService>().As<IAppStateService>();
        builder.RegisterBuildCallback([](Engine::Container& container) {
            const Ref<IAppStateService> states = container.Resolve<IAppStateService>();
            states->RegisterState(std::make_shared<AppStateGame>(container));
            states->RegisterState(std::make_shared<AppStateBoot>());
            states->RegisterState(std::make_shared<AppStateAgeSelector>());
            states->RegisterState(std::make_shared<AppStateAdvertServiceInitialization>());
        });
    }
};
ENGINE_REGISTER_ASSET(AppFlowInstaller);

} // namespace
} // namespace Quorbel::Rerudar::App
