#include "framework/zarnoc/scriptable_installer.hpp"

#include "engine/assets/asset_type.hpp"

namespace Zarnoc {

ENGINE_REGISTER_ASSET(CombinedScriptableInstaller);

void InstallAll(const Installers& installers, Engine::ContainerBuilder& builder)
{
    for (const auto& installer : installers) {
        installer->Install(builder);
    }
}

void CombinedScriptableInstaller::Install(Engine::ContainerBuilder& builder)
{
    InstallAll(_installers, builder);
}

} // namespace Zarnoc
