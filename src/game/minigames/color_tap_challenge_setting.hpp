#pragma once

#include "engine/assets/asset.hpp"
#include "game/minigames/color_tap_item_data.hpp"

#include <vector>

namespace Game::MiniGames::ColorTapChallenge {

/// The pace and the colours of one challenge. Times are in seconds of game time.
class ColorTapChallengeSetting final : public Engine::AAsset {
public:
    float ChallengeTime = 40.0F;
    float NeedXpToWin = 10.0F;
    /// What a `POSITIVE_POINT` tap earns; a `POSITIVE_X2_POINT` tap earns twice as much.
    float IncrementXpOneTap = 1.0F;
    /// How long the grid stays unlit before the next lighting.
    float DelayNextEvent = 2.0F;
    /// How long a lighting waits for a tap.
    float EventTime = 1.0F;
    /// The first entry of a type counts; a type without one keeps its built-in colour.
    std::vector<Item::ColorTapItemData> ColorDataArray;

private:
    void Validate() override;

    ENGINE_FIELDS(ColorTapChallengeSetting, (), ChallengeTime, NeedXpToWin, IncrementXpOneTap, DelayNextEvent,
                  EventTime, ColorDataArray)
};

} // namespace Game::MiniGames::ColorTapChallenge
