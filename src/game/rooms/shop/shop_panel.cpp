/*
 * Runs the panel's fade in both directions through one coroutine, which Open and Close start
 * without waiting for it. The object is active for the whole fade, while presses and _isOpen
 * change only after it.
 */
#include "game/rooms/shop/shop_panel.hpp"

#include "engine/animation/fade.hpp"
#include "engine/scene/scene_object.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr Seconds FadeTime = 200ms;

} // namespace

void AShopPanel::Open()
{
    Fade(true).Forget();
}

void AShopPanel::Close()
{
    Fade(false).Forget();
}

Task<> AShopPanel::Fade(bool opening)
{
    if (_doProcess || _isOpen == opening) {
        co_return;
    }
    _doProcess = true;
    _openedImage->SetActive(opening);
    _canvasGroup->SetAlpha(opening ? 0.0F : 1.0F);
    _shopPanel->SetActive(true);
    if (opening) {
        OnOpening();
    } else {
        OnClosing();
    }

    co_await Engine::TweenAlpha(*_canvasGroup, opening ? 1.0F : 0.0F, {.duration = FadeTime});

    _canvasGroup->SetInteractable(opening);
    _canvasGroup->SetTakesPresses(opening);
    _shopPanel->SetActive(opening);
    // Both flags are settled before the hooks run, so OnOpened or OnClosed can already start the
    // opposite fade.
    _isOpen = opening;
    _doProcess = false;
    if (opening) {
        OnOpened();
    } else {
        OnClosed();
    }
}

} // namespace Quorbel::Rerudar
