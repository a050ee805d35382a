/*
 * Works out a grid from the number of members and columns, both counted afresh on each call.
 * Measuring and placing share `ColumnCount` and `LengthOf`, so they agree on the size.
 */
#include "engine/ui/layout/grid_layout.hpp"

#include "engine/scene/component_type.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(GridLayout);

void GridLayout::Validate()
{
    // `ColumnCount` divides by this sum. Negative spacing is fine as long as the cell is wider.
    if (_cellSize.x + _spacing.x <= 0.0F) {
        throw std::invalid_argument("A column must have a width");
    }
}

float GridLayout::MembersSize(Axis axis) const
{
    const int columns = ColumnCount();
    // Rows round up: 7 members in 3 columns take 3 rows.
    return LengthOf(axis == Horizontal ? columns : (MemberCount() + columns - 1) / columns, axis);
}

void GridLayout::PlaceChildren(Axis axis)
{
    const int count = MemberCount();
    const int columns = ColumnCount();
    const float length = MembersSize(axis);
    int index = 0;
    ForEachMember([&](SceneObject& member) {
        const int row = index / columns;
        const int column = index++ % columns;
        const bool alignsRow = axis == Horizontal && _alignLastRow;
        // With those 7 members, row 2 holds 7 - 6 = 1 cell, and only that cell's length is
        // aligned.
        const float start =
            AlignedStart(axis, alignsRow ? LengthOf(std::min(columns, count - row * columns), axis) : length);
        const auto cell = static_cast<float>(axis == Horizontal ? column : row);
        Place(member, axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
    });
}

int GridLayout::MemberCount() const
{
    int count = 0;
    ForEachMember([&count](SceneObject&) { ++count; });
    return count;
}

int GridLayout::ColumnCount() const
{
    if (_columns > 0) {
        return _columns;
    }
    constexpr float Rounding = 0.01F;
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. `Rounding` keeps float error from losing a column
    // that fits exactly.
    return std::max(1, static_cast<int>((Room(Horizontal) + _spacing.x + Rounding) / (_cellSize.x + _spacing.x)));
}

float GridLayout::LengthOf(int cells, Axis axis) const
{
    return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0.0F;
}

} // namespace Engine
