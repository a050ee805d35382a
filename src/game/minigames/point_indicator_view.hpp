#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Engine {
class Image;
}

namespace Game::MiniGames::ColorTapChallenge::UI {

/// The bar of the points won so far. It slides to each new value in a quarter of a second, from wherever it is.
class PointIndicatorView final : public Engine::Component {
public:
    /// From 0 to 1; more reads as full.
    void TryToUpdateIndicator(float fillPercent);

    float Target() const { return _target; }
    bool IsFilling() const { return _running; }

private:
    void Awake() override;
    void Update() override;

    void Step(float seconds);

    Ref<Engine::Image> _fillImage;

    float _from = 0.0F;
    float _target = 0.0F;
    float _progress = 0.0F;
    bool _running = false;

    ENGINE_FIELDS(PointIndicatorView, (), _fillImage)
};

} // namespace Game::MiniGames::ColorTapChallenge::UI
