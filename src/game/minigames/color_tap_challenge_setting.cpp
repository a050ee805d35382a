#include "game/minigames/color_tap_challenge_setting.hpp"

#include "engine/assets/asset_type.hpp"

#include <stdexcept>

namespace Game::MiniGames::ColorTapChallenge {

ENGINE_REGISTER_ASSET(ColorTapChallengeSetting);

void ColorTapChallengeSetting::Validate()
{
    // A challenge that could not be won, or would be over before it began, is a mistake in the file.
    if (!(ChallengeTime > 0.0F) || !(NeedXpToWin > 0.0F) || !(IncrementXpOneTap > 0.0F)) {
        throw std::invalid_argument("ChallengeTime, NeedXpToWin and IncrementXpOneTap must be above 0");
    }
    if (DelayNextEvent < 0.0F || !(EventTime > 0.0F)) {
        throw std::invalid_argument("DelayNextEvent may not be below 0, and EventTime must be above 0");
    }
}

} // namespace Game::MiniGames::ColorTapChallenge
