#pragma once

#include "engine/assets/content.hpp"
#include "engine/core/stable_sort.hpp"
#include "engine/scene/scope.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/save/save_service.hpp"
#include "support/engine_test.hpp"

namespace Testing {

/// Services in a container, on top of the real save service, the cloud copy and the application events. Every
/// `Install` or `Boot` quits the run before it and starts a new one over the same store.
class ServiceTest : public EngineTest {
protected:
    /// All are the insides of YAML lists: "Timers, TimeService" and "{type: TimeServiceInstaller}". The keys that are
    /// no progress must be among the save keys.
    explicit ServiceTest(std::string_view saveKeys, std::string_view installers = {}, std::string_view notProgress = {})
    {
        WriteContent("installers", fmt::format(R"(
type: CombinedScriptableInstaller
_installers: [
  {{type: AppEventsServiceInstaller}},
  {{type: CloudServiceInstaller}},
  {{type: SaveServiceScriptableInstaller, defaultPersistenceService: {{
    type: SaveServicePreferencesJsonStrategySO,
    FileNames: [UpdateTime, CreateTime, CloseTime, GameVersion, {}],
    NotProgress: [{}]}}}},
  {}]
)",
                                               saveKeys, notProgress, installers));
    }

    /// Lets a fixture add fakes and services that have no installer.
    virtual void Register(Engine::ContainerBuilder&) {}

    /// Builds the services and leaves them unbooted.
    void Install()
    {
        Restart();
        GameServices().signedIn = false;
        Engine::ContainerBuilder builder;
        Engine::Runtime::Get<Engine::Content>().Load<Zarnoc::AScriptableInstaller>("installers")->Install(builder);
        Register(builder);
        Engine::Runtime::Get<Installed>().container =
            std::move(builder).Build(*Engine::Runtime::Get<Engine::RootContainer>().container);
    }

    /// Builds the services and boots those whose priority is below the limit, lowest first.
    void Boot(int priorityLimit = std::numeric_limits<int>::max())
    {
        Install();
        auto steps = Container().ResolveAll<Quorbel::ICustomBootInitializable>();
        Engine::StableSortBy(steps, [](const auto& step) { return step->Priority(); });
        for (const auto& step : steps) {
            if (step->Priority() < priorityLimit) {
                Finish(step->BootInitializeAsync());
            }
        }
    }

    /// Destroys the services while what they write can still be committed, as unloading their scene does.
    static void EndServices() { Engine::Runtime::Get<Installed>().container.reset(); }

    /// Quits, stays closed for a while and boots again.
    void ReopenAfter(TimeSpan closed)
    {
        Stop();
        Clock().now += closed;
        Boot();
    }

    static Engine::Container& Container() { return *Engine::Runtime::Get<Installed>().container; }

    template <class T>
    static T& Resolve()
    {
        return *Container().Resolve<T>();
    }

    static Quorbel::ISaveService& SaveService() { return Resolve<Quorbel::ISaveService>(); }

private:
    // Kept in the runtime, so that the services hear the application quit and end before the engine does.
    struct Installed {
        std::unique_ptr<Engine::Container> container;
    };
};

} // namespace Testing
