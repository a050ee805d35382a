/*
 * Fades a popup by tweening the alpha of its canvas group over a quarter of a second. Presses are
 * switched before the tween starts in both directions, and the object is deactivated once the
 * fade-out has ended.
 */
#include "game/roadmap/fading_popup.hpp"

#include "engine/animation/fade.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr Seconds FadeTime = 250ms;

} // namespace

void AFadingPopup::FadeIn()
{
    _canvasGroup->SetAlpha(0.0F);
    _canvasGroup->SetTakesPresses(true);
    _canvasGroup->SetInteractable(true);
    Object().SetActive(true);
    Engine::TweenAlpha(*_canvasGroup, 1.0F, {.duration = FadeTime}).Forget();
}

Task<> AFadingPopup::FadeOut()
{
    _canvasGroup->SetTakesPresses(false);
    _canvasGroup->SetInteractable(false);
    co_await Engine::TweenAlpha(*_canvasGroup, 0.0F, {.duration = FadeTime});
    Object().SetActive(false);
}

} // namespace Quorbel::Rerudar
