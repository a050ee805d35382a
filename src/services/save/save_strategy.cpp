/*
 * Builds the preference-backed save service from the asset's two key lists and the ports resolved
 * from the container. Validate checks that the lists agree with each other.
 */
#include "services/save/save_strategy.hpp"

#include "engine/assets/asset_type.hpp"
#include "services/save/save_service_preferences_json.hpp"

#include <algorithm>

namespace Quorbel::Rerudar::Config {

ENGINE_REGISTER_ASSET(SaveServicePreferencesJsonStrategySO);

std::shared_ptr<ISaveService>
SaveServicePreferencesJsonStrategySO::GetPersistenceService(Engine::Container& container) const
{
    // FileNames arrives as a filled optional even when it is empty, so a service made here does
    // not fall back to its built-in key list.
    return std::make_shared<Peristence::SaveServicePreferencesJson>(
        FileNames, container.Resolve<Engine::IPreferences>(), container.Resolve<Engine::IGameServices>(), NotProgress);
}

void SaveServicePreferencesJsonStrategySO::Validate()
{
    // A key listed twice is rejected at its first occurrence, since the count covers the whole
    // list. Empty lists pass.
    for (const std::string& key : FileNames) {
        if (std::ranges::count(FileNames, key) > 1) {
            throw std::invalid_argument(fmt::format("the key '{}' is listed twice", key));
        }
    }
    for (const std::string& key : NotProgress) {
        if (std::ranges::find(FileNames, key) == FileNames.end()) {
            throw std::invalid_argument(fmt::format("the key '{}' is no progress, but is not on the key list", key));
        }
    }
}

} // namespace Quorbel::Rerudar::Config
