#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/zarnoc/scene_installer.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// The scope of the debug panel's scene, which stands beside every screen: it injects all of the scene.
class DebugPanelSceneInstaller final : public Zarnoc::SceneInstaller {
    void Initialize() override { Engine::InjectTree(GetContainer(), Object()); }

    ENGINE_FIELDS(DebugPanelSceneInstaller, (Zarnoc::SceneInstaller))
};
ENGINE_REGISTER_COMPONENT(DebugPanelSceneInstaller);

} // namespace
} // namespace Quorbel::Rerudar::View
