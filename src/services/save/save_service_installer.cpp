/*
 * Turns configured strategy assets into one SaveServiceDispatcher. Install registers a factory;
 * when the container runs it, the factory asks the strategy of each row for a service and then
 * asks the default strategy for the fallback. Validate rejects unset strategies, which the factory
 * dereferences without a check.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/save/save_service_dispatcher.hpp"
#include "services/save/save_strategy.hpp"

namespace Quorbel::Rerudar::Config {

using Peristence::SaveServiceDispatcher;

/// Registers the one `ISaveService`, built from a default strategy and the strategies of chosen keys.
class SaveServiceScriptableInstaller final : public Zarnoc::AScriptableInstaller {
public:
    struct ServiceMapping {
        std::string dataKey;
        Asset<ASaveStrategySO> service;

        ENGINE_FIELDS(ServiceMapping, (), dataKey, service)
    };

    void Install(Engine::ContainerBuilder& builder) override
    {
        // The captures are copies, so the factory does not depend on this installer staying alive.
        builder.RegisterFactory<ISaveService>(
            [fallback = defaultPersistenceService, rows = serviceMapping](Engine::Container& container) {
                SaveServiceDispatcher::Routes routes;
                for (const auto& [key, strategy] : rows) {
                    // If two rows share a key, the later one replaces the earlier. Rows that share
                    // a strategy asset still ask it once per row.
                    routes[key] = strategy->GetPersistenceService(container);
                }
                return std::make_shared<SaveServiceDispatcher>(fallback->GetPersistenceService(container),
                                                               std::move(routes));
            });
    }

private:
    void Validate() override
    {
        // An empty mapping passes, since all_of holds for no rows; the default service then takes
        // all keys.
        if (!defaultPersistenceService ||
            !std::ranges::all_of(serviceMapping, [](const auto& row) { return !!row.service; })) {
            throw std::invalid_argument("a save strategy is not set");
        }
    }

    Asset<ASaveStrategySO> defaultPersistenceService;
    std::vector<ServiceMapping> serviceMapping;

    ENGINE_FIELDS(SaveServiceScriptableInstaller, (), defaultPersistenceService, serviceMapping)
};
ENGINE_REGISTER_ASSET(SaveServiceScriptableInstaller);

} // namespace Quorbel::Rerudar::Config
