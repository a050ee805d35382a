/*
 * Loads one scene, chosen in an installer asset, when the service is initialised. The installer
 * passes its scene reference to the service and binds that under IVisualCondidionService; nothing
 * is loaded until InitializeAsync is called.
 */
#include "game/navigation/visual_condition_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Quorbel::Rerudar {
namespace {

class VisualConditionService final : public IVisualCondidionService {
public:
    explicit VisualConditionService(Engine::SceneReference visualScene) : _visualScene(std::move(visualScene)) {}

    Task<> InitializeAsync() override { co_await Engine::Runtime::Get<Engine::SceneManager>().LoadAsync(_visualScene); }

private:
    Engine::SceneReference _visualScene;
};

class VisualConditionInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The service gets its own copy of the reference, and the rest of the game can reach it
        // only through the interface.
        builder.RegisterInstance(std::make_shared<VisualConditionService>(_visualScene)).As<IVisualCondidionService>();
    }

private:
    Engine::SceneReference _visualScene;

    ENGINE_FIELDS(VisualConditionInstaller, (), _visualScene)
};
ENGINE_REGISTER_ASSET(VisualConditionInstaller);

} // namespace
} // namespace Quorbel::Rerudar
