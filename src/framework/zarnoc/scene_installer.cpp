/*
 * Fills a scene's container from its installers and runs the initialization hooks once it is
 * built, with extra steps for a scope that has no parent.
 */
#include "framework/zarnoc/scene_installer.hpp"

#include "engine/scene/component_type.hpp"

namespace Zarnoc {

ENGINE_REGISTER_COMPONENT(SceneInstaller);

void SceneInstaller::Configure(Engine::ContainerBuilder& builder)
{
    builder.EnsureEntryPointDispatcher();
    Install(builder);
    InstallAll(_mainInstallers, builder);
    if (InTestMode()) {
        TestModeInstall(builder);
        InstallAll(_testModeInstallers, builder);
    }
    // Done in both modes, so that the objects are hidden when the scene has a parent.
    if (_testModeObjects) {
        _testModeObjects->SetActive(InTestMode());
    }
}

void SceneInstaller::OnAssembled()
{
    Scope::OnAssembled();
    Initialize();
    if (!InTestMode()) {
        return;
    }
    TestModeInitialize();
    if (_testModeObjects) {
        Engine::InjectTree(GetContainer(), *_testModeObjects);
    }
    // Held until `OnDisassembled` disposes it.
    _globalParentOverride = PushDefaultParent(GetContainer());
}

void SceneInstaller::OnDisassembled()
{
    Scope::OnDisassembled();
    _globalParentOverride.Dispose();
}

} // namespace Zarnoc
