#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/scene/component.hpp"
#include "game/minigames/tap_color_item.hpp"

#include <vector>

namespace Game::MiniGames::ColorTapChallenge {

/// How many cells a grid has, and the gap between them and at its edges.
struct FieldConfig {
    float Spacing = 10.0F;
    int ElementCount = 12;

    ENGINE_FIELDS(FieldConfig, (), Spacing, ElementCount)
};

/// Where the cells of a grid go: as many columns as keep the cells close to the shape of the rectangle, filled row by
/// row from the top left, the last row perhaps short. Centres are from the rectangle's centre, y down.
struct GridLayout {
    int columns = 0;
    int rows = 0;
    Engine::Vec2 cellSize{0.0F};
    std::vector<Engine::Vec2> centres;
};

GridLayout LayOutGrid(Engine::Vec2 fieldSize, const FieldConfig& config);

/// Builds the cells of the game.
class GameField : public Engine::Component {
public:
    virtual Engine::Vec2 FieldSize() const = 0;
    /// The cells, in row order.
    virtual std::vector<Ref<Item::TapColorItem>> CreateField() = 0;

protected:
    /// Where a field that is not drawn on the canvas puts its cells; the canvas field keeps them in its own rectangle.
    OptionalRef<Engine::SceneObject> containerParent;
    /// A copy of it is one cell.
    Engine::Prefab tapColorItemTemplate;

    ENGINE_FIELDS(GameField, (), containerParent, tapColorItemTemplate)
};

/// A grid of cells inside a rectangle of the canvas.
class CanvasGameField final : public GameField {
public:
    Engine::Vec2 FieldSize() const override;
    std::vector<Ref<Item::TapColorItem>> CreateField() override;

private:
    void Validate() override;

    Ref<Engine::SceneObject> _fieldRect;
    FieldConfig _config;

    ENGINE_FIELDS(CanvasGameField, (GameField), _fieldRect, _config)
};

} // namespace Game::MiniGames::ColorTapChallenge
