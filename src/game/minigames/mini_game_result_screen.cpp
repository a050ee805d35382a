/*
 * Fills in and shows the panel that closes a challenge. SetResult only writes the contents and
 * SetActiveScreen only switches the canvas, so a caller sets the result first and then shows the
 * panel. The title, points and pictures are optional and are skipped when absent; the canvas and
 * the button are used unchecked.
 */
#include "game/minigames/mini_game_result_screen.hpp"

#include "engine/localization/term.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"

#include <cmath>

namespace Game::MiniGames::ColorTapChallenge::UI {

ENGINE_REGISTER_COMPONENT(MiniGameResultScreen);

void MiniGameResultScreen::SetActiveScreen(bool isActive)
{
    _canvas->SetActive(isActive);
}

void MiniGameResultScreen::SetResult(bool isWon, float xp, float neededXp)
{
    if (_title) {
        _title->SetTerm(Engine::Term(isWon ? "minigame_won" : "minigame_lost"));
    }
    if (_points) {
        // Both numbers are rounded to whole points, halves away from zero, so 7.5 XP reads as 8.
        _points->SetTerm(Engine::Term("minigame_xp_of"), std::lround(xp), std::lround(neededXp));
    }
    if (_wonPicture) {
        _wonPicture->SetActive(isWon);
    }
    if (_lostPicture) {
        _lostPicture->SetActive(!isWon);
    }
}

Observable<> MiniGameResultScreen::GetButtonObservable() const
{
    return _getButton->OnClick();
}

bool MiniGameResultScreen::IsShown() const
{
    return _canvas->IsActiveSelf();
}

} // namespace Game::MiniGames::ColorTapChallenge::UI
