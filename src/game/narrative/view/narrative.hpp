#pragma once

#include "engine/ui/controls/button.hpp"
#include "game/narrative/view/narrative_page.hpp"

namespace Quorbel::Rerudar {

/// One part of a story or a tutorial: pages that fade in one after another. The next button answers only once its page
/// has been in full view for a second, so no amount of tapping skips a page unseen.
class Narrative final : public Engine::Component {
public:
    /// Ends when the part has faded out. A cancelled part stays as it stands.
    Task<> Play(CancellationToken token);

    /// Takes the part and its pages out of sight.
    void SwitchOff();

private:
    Task<> ShowPage(Ref<NarrativePage> page, CancellationToken token);
    Task<> Fade(Ref<Engine::CanvasGroup> group, float alpha, CancellationToken token) const;
    void ShowBackdropFor(const NarrativePage& page, const CancellationToken& token);

    std::vector<Ref<NarrativePage>> _pages;
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::Button> _nextButton;
    /// Dims the screen and takes its presses, except while a page has a spotlight.
    OptionalRef<Engine::CanvasGroup> _backdrop;
    /// Of every fade.
    Seconds _duration = 1s;
    /// After each page.
    Seconds delay{0};

    ENGINE_FIELDS(Narrative, (), _pages, _canvasGroup, _nextButton, _backdrop, _duration, delay)
};

/// The parts of one room's story or of one tutorial, in the order of their ids.
class NarrativePack final : public Engine::Component {
public:
    std::string Key;

    /// Empty when there is no such part.
    Ref<Narrative> Part(int id) const;

private:
    std::vector<Ref<Narrative>> _parts;

    ENGINE_FIELDS(NarrativePack, (), Key, _parts)
};

} // namespace Quorbel::Rerudar
