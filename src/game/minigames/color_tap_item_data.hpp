#pragma once

#include "engine/core/math/color.hpp"
#include "framework/prelude.hpp"

namespace Game::MiniGames::ColorTapChallenge::Item {

/// What a lit cell is worth. An unlit cell is `DEFAULT` and cannot be tapped.
enum class ColorType {
    DEFAULT = 0,
    POSITIVE_POINT = 1,
    POSITIVE_X2_POINT = 2,
    NEGATIVE_POINT = 3,
};
ENGINE_ENUM(ColorType, DEFAULT, POSITIVE_POINT, POSITIVE_X2_POINT, NEGATIVE_POINT)

/// The colour in which cells of one type are painted.
struct ColorTapItemData {
    Item::ColorType ColorType = Item::ColorType::DEFAULT;
    Engine::Color Color;

    bool operator==(const ColorTapItemData&) const = default;

    ENGINE_FIELDS(ColorTapItemData, (), ColorType, Color)
};

} // namespace Game::MiniGames::ColorTapChallenge::Item
