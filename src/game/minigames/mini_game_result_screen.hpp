#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game::MiniGames::ColorTapChallenge::UI {

/// The panel at the end of a challenge: won or lost, the points reached, and a button that leads on.
class MiniGameResultScreen final : public Engine::Component {
public:
    void SetActiveScreen(bool isActive);
    void SetResult(bool isWon, float xp, float neededXp);
    Observable<> GetButtonObservable() const;

    bool IsShown() const;

private:
    Ref<Engine::SceneObject> _canvas;
    Ref<Engine::Button> _getButton;
    OptionalRef<Engine::Label> _title;
    OptionalRef<Engine::Label> _points;
    /// Shown when the challenge was won, and the other when it was lost.
    OptionalRef<Engine::SceneObject> _wonPicture;
    OptionalRef<Engine::SceneObject> _lostPicture;

    ENGINE_FIELDS(MiniGameResultScreen, (), _canvas, _getButton, _title, _points, _wonPicture, _lostPicture)
};

} // namespace Game::MiniGames::ColorTapChallenge::UI
