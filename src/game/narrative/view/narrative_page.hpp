#pragma once

#include "engine/ui/canvas_group.hpp"
#include "game/narrative/view/blackout_effect.hpp"

namespace Quorbel::Rerudar {

/// One page of a narrative. One with a spotlight passes by itself; any other waits for the player.
class NarrativePage final : public Engine::Component {
public:
    bool IsUsedMaskZoneEffect() const { return static_cast<bool>(_blackoutEffect); }

    /// How long it stays on top of what its narrative gives every page.
    Seconds ExtraTime() const { return _extraTime; }

    /// A page becomes active fully transparent. Its spotlight comes and goes with it.
    void SetActivePage(bool active);

    /// Fades the page in.
    Task<> UpdateAlpha(Seconds time, CancellationToken token);

private:
    void Validate() override;

    /// That of the page's own object, unless another is given.
    OptionalRef<Engine::CanvasGroup> _canvasGroup;
    OptionalRef<BlackoutEffect> _blackoutEffect;
    Seconds _extraTime{0};

    ENGINE_FIELDS(NarrativePage, (), _canvasGroup, _blackoutEffect, _extraTime)
};

} // namespace Quorbel::Rerudar
