#include "playtest/obstacles.hpp"

#include "engine/scene/scene_manager.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "game/shell/loading/loading_screen_scene.hpp"
#include "playtest/target.hpp"

namespace Playtest {

using namespace Engine;

namespace {

/// Whether any loaded `T` answers yes.
template <class T>
bool Any(bool (T::*question)() const)
{
    return std::ranges::any_of(Runtime::Get<SceneManager>().FindAll<T>(),
                               [question](const Ref<T>& each) { return (*each.*question)(); });
}

} // namespace

bool IsShowing(const Target& target)
{
    const Ref<SceneEntity> found = target.Find();
    if (!found) {
        return false;
    }
    const auto screen = ObjectOf(found)->GetComponent<UiScenes::ABaseScreen>();
    return !screen || screen->OnScreen().Value();
}

std::optional<std::string> FindTransition()
{
    if (Any(&Quorbel::Rerudar::View::LoadingScreenScene::IsInTheWay)) {
        return "the loading screen is still up";
    }
    if (Any(&Quorbel::Rerudar::VisualCloudsBlocker::IsBlocking)) {
        return "the cloud is still in the way";
    }
    if (Any(&UiScenes::AnimatedUIPanel::IsAnimating)) {
        return "a panel is still animating";
    }
    return std::nullopt;
}

} // namespace Playtest
