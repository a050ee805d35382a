#pragma once

#include "framework/ui_scenes/ui_screen.hpp"
#include "framework/zarnoc/scene_installer.hpp"

namespace UiScenes {

/// The scope of a screen's scene. It injects the screen's object and everything below it, and when the scene is opened
/// alone it also boots the services of its test-mode installers and shows the screen, which is otherwise the game's
/// work.
class UISceneInstaller : public Zarnoc::SceneInstaller {
protected:
    void Install(Engine::ContainerBuilder& builder) override;
    void TestModeInstall(Engine::ContainerBuilder& builder) override;
    void Initialize() override;

private:
    Ref<Engine::SceneObject> _uiScreen;

    ENGINE_FIELDS(UISceneInstaller, (Zarnoc::SceneInstaller), _uiScreen)
};

} // namespace UiScenes
