#include "framework/ui_scenes/ui_scene_installer.hpp"

#include "engine/scene/component_type.hpp"
#include "framework/zarnoc/boot_sequence.hpp"

namespace UiScenes {
namespace {

class TestUiScreenEntryPoint final : public Engine::IAsyncStartable,
                                     public std::enable_shared_from_this<TestUiScreenEntryPoint> {
public:
    TestUiScreenEntryPoint(Ref<Engine::SceneObject> screenObject,
                           std::vector<Ref<Quorbel::ICustomBootInitializable>> services)
        : _screenObject(std::move(screenObject)), _services(std::move(services))
    {}

    Task<> StartAsync(CancellationToken) override
    {
        co_await Quorbel::Zarnoc::Override::BootInOrder(_services);
        _screenObject->SetActive(true);
        const Ref<IUiScreen> screen = _screenObject->GetComponent<IUiScreen>();
        co_await screen->InitializeAsync();
        co_await screen->Show();
    }

private:
    Ref<Engine::SceneObject> _screenObject;
    std::vector<Ref<Quorbel::ICustomBootInitializable>> _services;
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
    // As in the game, nothing of the screen wakes before the services have booted.
    _uiScreen->SetActive(false);
    builder.RegisterInstance(_uiScreen);
    builder.RegisterEntryPoint<TestUiScreenEntryPoint>();
}

void UISceneInstaller::Initialize()
{
    Engine::InjectTree(GetContainer(), *_uiScreen);
}

} // namespace UiScenes
