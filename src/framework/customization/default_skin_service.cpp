/*
 * Looks up the default skin of a slot in a map that is built once from a config asset, and
 * registers that service with the container.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/customization/dictionary_extension_methods.hpp"
#include "framework/customization/skin_factory.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Quorbel::Customization {

// A slot listed twice in the config makes ToDictionary throw, so the service is then not
// constructed.
DefaultSkinService::DefaultSkinService(Named<"defaultSkinConfig", Asset<DefaultSkinConfig>> config)
    : _defaults(DictionaryExtensionMethods::ToDictionary<std::string>(config.value->DefaultSkins()))
{}

std::string DefaultSkinService::GetDefaultSkin(const std::string& slot) const
{
    const auto found = _defaults.find(slot);
    // A slot without a default gives an empty string and no error.
    return found == _defaults.end() ? "" : found->second;
}

namespace {

class DefaultSkinServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The parameter name must match the Named tag in the constructor of DefaultSkinService.
        builder.Register<DefaultSkinService>().As<IDefaultSkinService>().WithParameter("defaultSkinConfig",
                                                                                       _defaultSkinConfig);
    }

private:
    Asset<DefaultSkinConfig> _defaultSkinConfig;

    ENGINE_FIELDS(DefaultSkinServiceInstaller, (), _defaultSkinConfig)
};
ENGINE_REGISTER_ASSET(DefaultSkinServiceInstaller);

} // namespace
} // namespace Quorbel::Customization
