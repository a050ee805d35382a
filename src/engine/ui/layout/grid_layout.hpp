#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace Engine {

/// Gives every child the same size and puts them in rows, from left to right and from the top down.
class GridLayout final : public LayoutGroup {
private:
    void Validate() override;
    float MembersSize(Axis axis) const override;
    void PlaceChildren(Axis axis) override;

    int MemberCount() const;
    int ColumnCount() const;
    float LengthOf(int cells, Axis axis) const;

    Vec2 _cellSize{100.0F};
    Vec2 _spacing{0.0F};
    /// 0 for as many as fit.
    int _columns = 0;
    /// Whether the alignment also moves a last row that is not full; otherwise that starts in the first column.
    bool _alignLastRow = false;

    ENGINE_FIELDS(GridLayout, (LayoutGroup), _cellSize, _spacing, _columns, _alignLastRow)
};

} // namespace Engine
