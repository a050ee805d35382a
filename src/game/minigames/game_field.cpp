/*
 * Works out a grid that fits a rectangle and fills it with copies of the cell template. LayOutGrid
 * is plain arithmetic on a size and a config, while CreateField feeds it the rectangle's current
 * size and places one copy on each centre it returns. The size is read once per call, so cells
 * already made do not follow a later resize.
 */
#include "game/minigames/game_field.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"

#include <cmath>
#include <stdexcept>

namespace Game::MiniGames::ColorTapChallenge {

ENGINE_REGISTER_COMPONENT(CanvasGameField);

GridLayout LayOutGrid(Engine::Vec2 fieldSize, const FieldConfig& config)
{
    const float width = fieldSize.x;
    const float height = fieldSize.y;
    const float gap = config.Spacing;
    const int count = config.ElementCount;
    // The negated comparisons also catch NaN. The empty grid returned here makes CreateField
    // return no cells.
    if (count < 1 || !(width > 0.0F) || !(height > 0.0F)) {
        return {};
    }

    GridLayout grid;
    // For 12 cells in 600 by 340 with a gap of 10, the root of about 21.2 rounds up to 5 columns,
    // and the rounded-up division gives 3 rows, the last with 2 cells. Each cell is 108 by 100,
    // and the first centre lies at (-236, -110).
    grid.columns = static_cast<int>(std::ceil(std::sqrt(width / height * static_cast<float>(count))));
    grid.rows = (count + grid.columns - 1) / grid.columns;
    grid.cellSize = {(width - gap * static_cast<float>(grid.columns + 1)) / static_cast<float>(grid.columns),
                     (height - gap * static_cast<float>(grid.rows + 1)) / static_cast<float>(grid.rows)};
    for (int index = 0; index < count; ++index) {
        const int row = index / grid.columns;
        const int column = index % grid.columns;
        grid.centres.emplace_back(
            gap + grid.cellSize.x / 2.0F - width / 2.0F + (gap + grid.cellSize.x) * static_cast<float>(column),
            gap + grid.cellSize.y / 2.0F - height / 2.0F + (gap + grid.cellSize.y) * static_cast<float>(row));
    }
    return grid;
}

Engine::Vec2 CanvasGameField::FieldSize() const
{
    return _fieldRect->Transform().Size();
}

std::vector<Ref<Item::TapColorItem>> CanvasGameField::CreateField()
{
    const GridLayout grid = LayOutGrid(FieldSize(), _config);
    std::vector<Ref<Item::TapColorItem>> cells;
    for (const Engine::Vec2 centre : grid.centres) {
        const auto copy = Engine::Instantiate(tapColorItemTemplate, *_fieldRect);
        auto& place = copy->Transform();
        // Anchors and pivot sit in the middle because the centres are measured from the middle of
        // the rectangle.
        place.SetAnchors(Engine::Vec2(0.5F), Engine::Vec2(0.5F));
        place.SetPivot(Engine::Vec2(0.5F));
        place.SetPosition(centre);
        const auto cell = copy->GetComponent<Item::TapColorItem>();
        if (!cell) {
            throw std::logic_error("The cell template has no TapColorItem");
        }
        cell->UpdateSize(grid.cellSize);
        cells.push_back(cell);
    }
    return cells;
}

void CanvasGameField::Validate()
{
    if (_config.ElementCount < 1) {
        throw std::invalid_argument("A field needs at least one cell");
    }
    if (_config.Spacing < 0.0F) {
        throw std::invalid_argument("The spacing may not be below 0");
    }
}

} // namespace Game::MiniGames::ColorTapChallenge
