#include "framework/ui_scenes/ui_scene_installer.hpp"

#include "engine/scene/component_type.hpp"

namespace UiScenes {
namespace {

class TestUiScreenEntryPoint final : public Engine::IAsyncStartable,
                                     public std::enable_shared_from_this<TestUiScreenEntryPoint> {
public:
    explicit TestUiScreenEntryPoint(Ref<IUiScreen> uiScreen) : _uiScreen(std::move(uiScreen)) {}

    Task<> StartAsync(CancellationToken) override
    {
        co_await _uiScreen->InitializeAsync();
        co_await _uiScreen->Show();
    }

private:
    Ref<IUiScreen> _uiScreen;
};

} // namespace

ENGINE_REGISTER_COMPONENT(UISceneInstaller);

// Not a matter for `Validate`: the prefab that brings this scope leaves the screen to the scene that uses it.
void UISceneInstaller::Install(Engine::ContainerBuilder&)
{
    if (!_uiScreen->GetComponent<IUiScreen>()) {
        throw std::invalid_argument("'" + _uiScreen->Name() + "' carries no screen");
    }
}

void UISceneInstaller::TestModeInstall(Engine::ContainerBuilder& builder)
{
    builder.RegisterInstance(_uiScreen->GetComponent<IUiScreen>());
    builder.RegisterEntryPoint<TestUiScreenEntryPoint>();
}

void UISceneInstaller::Initialize()
{
    Engine::InjectTree(GetContainer(), *_uiScreen);
}

} // namespace UiScenes
