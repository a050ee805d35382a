/*
 * Shows and hides one page together with its spotlight, if it has one, and leaves the fading in to
 * a separate call that has to follow the activation, since activating sets the alpha back to zero.
 */
#include "game/narrative/view/narrative_page.hpp"

#include "engine/animation/fade.hpp"
#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(NarrativePage);

void NarrativePage::SetActivePage(bool active)
{
    if (_blackoutEffect) {
        active ? _blackoutEffect->ShowEffect() : _blackoutEffect->HideEffect();
    }
    _canvasGroup->SetAlpha(0);
    Object().SetActive(active);
}

Task<> NarrativePage::UpdateAlpha(Seconds time, CancellationToken token)
{
    return Engine::TweenAlpha(*_canvasGroup, 1, {.duration = time, .token = std::move(token)});
}

void NarrativePage::Validate()
{
    if (!_canvasGroup) {
        _canvasGroup = Object().GetComponent<Engine::CanvasGroup>();
    }
    if (!_canvasGroup) {
        throw std::invalid_argument("a page needs a canvas group");
    }
}

} // namespace Quorbel::Rerudar
