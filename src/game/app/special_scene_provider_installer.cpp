/*
 * Files the loading-screen and all-sounds scenes in one provider and registers it in the
 * container. Each scene is kept under its interface type, so code that wants one can ask by type
 * without knowing the scene reference.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/shell/loading/loading_screen_scene.hpp"
#include "services/audio/all_sounds_scene.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// Says which scenes are the ones that are loaded once and kept.
class SpecialSceneProviderInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // Filled before it is registered, so both scenes are already in it when it is first
        // resolved.
        const auto provider = std::make_shared<SpecialSceneProvider>();
        provider->RegisterScene<ILoadingScreenScene>(_loadingScreenScene);
        provider->RegisterScene<IAllSoundsScene>(_allSoundsScene);
        builder.RegisterInstance(provider).As<ISpecialSceneProvider>();
    }

private:
    Engine::SceneReference _loadingScreenScene;
    Engine::SceneReference _allSoundsScene;

    // A further scene of this kind needs a field, a place in this list and a RegisterScene call in
    // Install.
    ENGINE_FIELDS(SpecialSceneProviderInstaller, (), _loadingScreenScene, _allSoundsScene)
};
ENGINE_REGISTER_ASSET(SpecialSceneProviderInstaller);

} // namespace
} // namespace Quorbel::Rerudar::View
