/*
 * Runs one part as a single coroutine that fades the part in, shows its pages in turn and fades it
 * out. A page with a spotlight passes after its time in view, while any other waits for the next
 * button. The same token goes to the fades, the delays and the wait for a press, so cancelling it
 * reaches whichever is under way.
 */
#include "game/narrative/view/narrative.hpp"

#include "engine/animation/fade.hpp"
#include "engine/scene/component_type.hpp"

#include <utility>

namespace Quorbel::Rerudar {
namespace {

constexpr auto LeastTimeInView = 1s;

} // namespace

ENGINE_REGISTER_COMPONENT(Narrative);
ENGINE_REGISTER_COMPONENT(NarrativePack);

Task<> Narrative::Play(CancellationToken token)
{
    // A part that was cancelled earlier was left as it stood, so it is reset before it fades in
    // from zero.
    SwitchOff();
    Object().SetActive(true);
    if (!_pages.empty()) {
        ShowBackdropFor(*_pages.front(), token);
    }

    const Task<> fadeIn = Fade(_canvasGroup, 1, token);
    // A part with a single spotlight page does not wait for its own fade, so the page comes in
    // along with it.
    if (const bool isTip = _pages.size() == 1 && _pages.front()->IsUsedMaskZoneEffect(); !isTip) {
        co_await fadeIn;
    }

    // The last page stays, and fades out with the part: switched off first, it and its spotlight would vanish in one
    // frame and leave an empty part to fade.
    Ref<NarrativePage> shown;
    for (const Ref<NarrativePage>& page : _pages) {
        if (shown) {
            shown->SetActivePage(false);
        }
        shown = page;
        co_await ShowPage(page, token);
    }

    co_await Fade(_canvasGroup, 0, token);
    Object().SetActive(false);
}

void Narrative::SwitchOff()
{
    Object().SetActive(false);
    _canvasGroup->SetAlpha(0);
    for (const Ref<NarrativePage>& page : _pages) {
        page->SetActivePage(false);
    }
    _nextButton->Object().SetActive(false);
}

Task<> Narrative::ShowPage(Ref<NarrativePage> page, CancellationToken token)
{
    const bool waitsForPlayer = !page->IsUsedMaskZoneEffect();
    ShowBackdropFor(*page, token);
    page->SetActivePage(true);
    _nextButton->SetInteractable(false);
    _nextButton->Object().SetActive(waitsForPlayer);

    co_await page->UpdateAlpha(_duration, token);
    // Counted from the end of the page's fade: with a fade of 1 s and 2 s extra, the button
    // answers after 4 s.
    co_await Delay(LeastTimeInView + page->ExtraTime(), token);
    if (waitsForPlayer) {
        _nextButton->SetInteractable(true);
        co_await _nextButton->OnClick().Next(token);
        _nextButton->Object().SetActive(false);
    }
    co_await Delay(delay, token);
}

Task<> Narrative::Fade(Ref<Engine::CanvasGroup> group, float alpha, CancellationToken token) const
{
    return Engine::TweenAlpha(*group, alpha, {.duration = _duration, .token = std::move(token)});
}

void Narrative::ShowBackdropFor(const NarrativePage& page, const CancellationToken& token)
{
    if (_backdrop) {
        const bool shows = !page.IsUsedMaskZoneEffect();
        _backdrop->SetTakesPresses(shows);
        Fade(_backdrop, shows ? 1 : 0, token).Forget();
    }
}

Ref<Narrative> NarrativePack::Part(int id) const
{
    // Negative ids are ruled out before the cast, which would turn them into huge indexes. With
    // three parts, only 0 to 2 are found.
    return id >= 0 && std::cmp_less(id, _parts.size()) ? _parts[static_cast<std::size_t>(id)] : nullptr;
}

} // namespace Quorbel::Rerudar
