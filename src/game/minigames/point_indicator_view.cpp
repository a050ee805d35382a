/*
 * Moves a fill image towards the latest share of points. Each update restarts the slide from the
 * fill now on screen, so a new value in the middle of a slide causes no jump back.
 */
#include "game/minigames/point_indicator_view.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"

#include <algorithm>

namespace Game::MiniGames::ColorTapChallenge::UI {

namespace {

/// The slide takes a quarter of a second.
constexpr float FillSpeed = 4.0F;

} // namespace

ENGINE_REGISTER_COMPONENT(PointIndicatorView);

void PointIndicatorView::Awake()
{
    _target = _fillImage->FillAmount();
}

void PointIndicatorView::TryToUpdateIndicator(float fillPercent)
{
    _from = _fillImage->FillAmount();
    _target = std::clamp(fillPercent, 0.0F, 1.0F);
    _progress = 0.0F;
    _running = true;
    Step(Time::DeltaSeconds());
}

void PointIndicatorView::Update()
{
    if (_running) {
        Step(Time::DeltaSeconds());
    }
}

void PointIndicatorView::Step(float seconds)
{
    _progress = std::min(1.0F, _progress + seconds * FillSpeed);
    // From 0.2 to 0.6, an eighth of a second gives a progress of 0.5 and a fill of 0.4.
    _fillImage->SetFillAmount(_from + _progress * (_target - _from));
    _running = _progress < 1.0F;
}

} // namespace Game::MiniGames::ColorTapChallenge::UI
