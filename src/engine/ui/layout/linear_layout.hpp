#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace Engine {

/// Puts the children one after another. Each keeps its own size, or the one that a fitter gives it, unless it is told
/// to share the length or to fill the breadth.
class LinearLayout : public LayoutGroup {
protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    struct Measure {
        /// The gaps, and the members that do not flex.
        float fixedLength = 0.0F;
        float flex = 0.0F;
    };

    float MembersSize(Axis axis) const override;
    void PlaceChildren(Axis axis) override;

    float FlexOf(const SceneObject& member) const;
    Measure MeasureLength() const;
    void PlaceAlong();
    void PlaceAcross();

    Axis _direction;
    float _spacing = 0.0F;
    /// The members share the length equally.
    bool _shareLength = false;
    /// The members are as broad as the group.
    bool _fillBreadth = false;

    ENGINE_FIELDS(LinearLayout, (LayoutGroup), _spacing, _shareLength, _fillBreadth)
};

/// A row, from left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Horizontal) {}

    ENGINE_FIELDS(HorizontalLayout, (LinearLayout), )
};

/// A column, from the top down.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Vertical) {}

    ENGINE_FIELDS(VerticalLayout, (LinearLayout), )
};

} // namespace Engine
