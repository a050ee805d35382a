/*
 * Binds the loading screen service into a container in two ways, from an asset and from a scene's
 * test mode. Both go through RegisterService and differ only in where the counting flag comes
 * from.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "framework/zarnoc/scene_installer.hpp"
#include "game/shell/loading/loading_screen_service.hpp"

namespace Quorbel::Rerudar::View {
namespace {

// The parameter is matched by name, so the text here must stay the same as the one in the service
// constructor's Named argument.
void RegisterService(Engine::ContainerBuilder& builder, bool countInvocations)
{
    builder.Register<LoadingScreenService>().As<ILoadingScreenService>().WithParameter("countInvocations",
                                                                                       countInvocations);
}

class LoadingScreenServiceScriptableInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override { RegisterService(builder, countInvocations); }

private:
    /// The application's states raise the screen more often than they lower it, so they need this off.
    bool countInvocations = false;

    ENGINE_FIELDS(LoadingScreenServiceScriptableInstaller, (), countInvocations)
};
ENGINE_REGISTER_ASSET(LoadingScreenServiceScriptableInstaller);

class LoadingScreenSceneInstaller final : public Zarnoc::SceneInstaller {
    // Passes a fixed false, so in test mode the last request decides.
    void TestModeInstall(Engine::ContainerBuilder& builder) override { RegisterService(builder, false); }

    ENGINE_FIELDS(LoadingScreenSceneInstaller, (Zarnoc::SceneInstaller))
};
ENGINE_REGISTER_COMPONENT(LoadingScreenSceneInstaller);

} // namespace
} // namespace Quorbel::Rerudar::View
