#pragma once

#include "engine/scene/scope.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Zarnoc {

/// A scene's scope, filled by installer assets.
///
/// One without a parent is in test mode: it also runs its test-mode installers, shows and injects its test-mode
/// objects, and becomes the parent of every scope created after it. That is how a scene runs on its own, and also how
/// the bootstrap scene's services reach all the others.
class SceneInstaller : public Engine::Scope {
protected:
    /// The scene's own registrations, which come before those of the installer assets.
    virtual void Install(Engine::ContainerBuilder&) {}
    virtual void TestModeInstall(Engine::ContainerBuilder&) {}

    /// The container has been built, and nothing in the scene has woken yet.
    virtual void Initialize() {}
    virtual void TestModeInitialize() {}

private:
    bool InTestMode() const { return !HasParent(); }

    void Validate() override
    {
        RequireEvery(_mainInstallers);
        RequireEvery(_testModeInstallers);
    }

    void Configure(Engine::ContainerBuilder& builder) final;
    void OnAssembled() final;
    void OnDisassembled() final;

    Installers _mainInstallers;
    Installers _testModeInstallers;
    OptionalRef<Engine::SceneObject> _testModeObjects;
    Subscription _globalParentOverride;

    ENGINE_FIELDS(SceneInstaller, (Engine::Scope), _mainInstallers, _testModeInstallers, _testModeObjects)
};

} // namespace Zarnoc
