#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Tells the group above how to treat this object.
class LayoutElement final : public Component {
public:
    /// The group leaves it where it is.
    bool IsIgnored() const { return _ignore; }

    /// In a row or column, its share of the room that the others leave; 0 keeps its own length.
    float Flex() const { return _flex; }

private:
    bool _ignore = false;
    float _flex = 0.0F;

    ENGINE_FIELDS(LayoutElement, (), _ignore, _flex)
};

/// The base of the components that place their object's active children. It anchors them at its top left corner and
/// leaves their pivots, scales and rotations alone.
class LayoutGroup : public Component, public LayoutParticipant {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

protected:
    void ForEachMember(FunctionRef<void(SceneObject&)> visit) const;

    /// The length inside the padding.
    float Room(Axis axis) const;

    /// Where the alignment has something of this length begin.
    float AlignedStart(Axis axis, float length) const;

    static void Place(SceneObject& member, Axis axis, float start, float length);

private:
    std::optional<float> ChildrenSize(Axis axis) final { return MembersSize(axis) + _padding.Total()[axis]; }
    virtual float MembersSize(Axis axis) const = 0;

    Insets _padding;
    Alignment _alignment = Alignment::Center;

    ENGINE_FIELDS(LayoutGroup, (Component), _padding, _alignment)
};

} // namespace Engine
