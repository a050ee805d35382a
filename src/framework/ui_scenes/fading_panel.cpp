/*
 * Fades a panel through its canvas group's alpha and switches input and the object's active state
 * around the tween.
 */
#include "framework/ui_scenes/fading_panel.hpp"

#include "engine/animation/fade.hpp"
#include "engine/scene/scene_object.hpp"

namespace UiScenes {
namespace {

constexpr Seconds FadeTime = 250ms;

} // namespace

Task<> AFadingPanel::FadeIn()
{
    // Set before the object becomes active, so the panel never appears at the alpha left from last
    // time.
    _canvasGroup->SetAlpha(0.0F);
    _canvasGroup->SetTakesPresses(true);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->Object().SetActive(true);
    co_await Engine::TweenAlpha(*_canvasGroup, 1.0F, {.duration = FadeTime});
}

Task<> AFadingPanel::FadeOut()
{
    _canvasGroup->SetTakesPresses(false);
    _canvasGroup->SetInteractable(false);
    co_await Engine::TweenAlpha(*_canvasGroup, 0.0F, {.duration = FadeTime});
    // A cancelled tween throws at the await and skips this line, so a reopened panel stays active.
    _canvasGroup->Object().SetActive(false);
}

} // namespace UiScenes
