/*
 * Tells whether a target is on show, whether something passing is in the way, and whether a
 * narrative is playing, pressing its next button when that responds. Each call asks the loaded
 * scenes afresh and keeps nothing, so callers have to ask again after running frames.
 */
#include "playtest/obstacles.hpp"

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/narrative/narrative_screen.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "game/rooms/shop/shop_panel.hpp"
#include "game/shell/loading/loading_screen_scene.hpp"
#include "playtest/finger.hpp"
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
    // A screen with no panel shows from the moment it is loaded.
    const Ref<SceneObject> object = ObjectOf(found);
    // Whatever is not a screen counts as showing once it is found; only a screen with an animated
    // panel is asked whether it is on screen.
    const auto screen = object->GetComponent<UiScenes::ABaseScreen>();
    return !screen || !object->GetComponent<UiScenes::AnimatedUIPanel>() || screen->OnScreen().Value();
}

std::optional<std::string> FindTransition()
{
    // The first match names the cause, and `GoTo` quotes it when it gives up.
    if (Any(&Quorbel::Rerudar::View::LoadingScreenScene::IsInTheWay)) {
        return "the loading screen is still up";
    }
    if (Any(&Quorbel::Rerudar::VisualCloudsBlocker::IsBlocking)) {
        return "the cloud is still in the way";
    }
    if (Any(&UiScenes::AnimatedUIPanel::IsAnimating) || Any(&Quorbel::Rerudar::AShopPanel::DoProcess)) {
        return "a panel is still animating";
    }
    return std::nullopt;
}

std::optional<std::string> AdvanceNarrative(Driver& driver)
{
    if (Runtime::Get<SceneManager>().FindAll<Quorbel::Rerudar::INarrativeScreen>().empty()) {
        return std::nullopt;
    }
    const Target next("Narrative._nextButton");
    if (const auto button = next.Find().As<Button>(); button && button->Responds()) {
        Finger(driver).Tap(next);
    }
    // Said even after a press, so a caller can keep asking until the narrative has gone.
    return "a narrative is still playing";
}

} // namespace Playtest
