/*
 * Runs lists of installer assets in their listed order and rejects lists with empty entries.
 */
#include "framework/zarnoc/scriptable_installer.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>
#include <stdexcept>

namespace Zarnoc {

ENGINE_REGISTER_ASSET(CombinedScriptableInstaller);

void InstallAll(const Installers& installers, Engine::ContainerBuilder& builder)
{
    // Entries are dereferenced without a check, so `RequireEvery` has to come first.
    for (const auto& installer : installers) {
        installer->Install(builder);
    }
}

void RequireEvery(const Installers& installers)
{
    if (std::ranges::find(installers, nullptr) != installers.end()) {
        throw std::invalid_argument("an installer entry is empty");
    }
}

void CombinedScriptableInstaller::Install(Engine::ContainerBuilder& builder)
{
    // An entry may itself be a combined installer.
    InstallAll(_installers, builder);
}

} // namespace Zarnoc
