/*
 * Ties the confirmation popup to its scene and registers the little-popup service together with
 * the provider that knows this scene. The scene comes from a field of the asset, and Validate
 * rejects the asset when that field is empty.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/navigation/little_popup_service.hpp"
#include "game/navigation/screen_services.hpp"

namespace Quorbel::Rerudar::Config {
namespace {

/// Registers the little-popup service, and says which scene holds its dialog.
class LittlePopupServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The provider is registered as a finished object because it is filled from this asset's
        // own field; the service is registered by type and left to the container to build.
        builder.RegisterInstance(CreateLittlePopupProvider()).As<View::ILittlePopupProvider>();
        builder.Register<View::LittlePopupService>().As<View::ILittlePopupService>();
    }

private:
    std::shared_ptr<View::LittlePopupProvider> CreateLittlePopupProvider() const
    {
        auto popups = std::make_shared<View::LittlePopupProvider>();
        popups->RegisterScene<View::IConfirmationPopup>(_confirmationPopupScene);
        return popups;
    }

    void Validate() override
    {
        if (!_confirmationPopupScene) {
            // The text repeats the field's name by hand, so renaming the field means changing it
            // here too.
            throw std::invalid_argument("_confirmationPopupScene is not set");
        }
    }

    Engine::SceneReference _confirmationPopupScene;

    // A further popup scene needs its place in this list, a check in Validate and a RegisterScene
    // call.
    ENGINE_FIELDS(LittlePopupServiceInstaller, (), _confirmationPopupScene)
};

ENGINE_REGISTER_ASSET(LittlePopupServiceInstaller);

} // namespace
} // namespace Quorbel::Rerudar::Config
