/*
 * Gives groups their shared geometry: which children take part, the room they have, where they
 * start and how a place is written to a child.
 */
#include "engine/ui/layout/layout_group.hpp"

#include "engine/scene/component_type.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(LayoutElement);

void LayoutGroup::SetPadding(const Insets& padding)
{
    if (std::exchange(_padding, padding) != padding) {
        Transform().MarkLayoutStale();
    }
}

void LayoutGroup::ForEachMember(FunctionRef<void(SceneObject&)> visit) const
{
    for (const auto& child : Object().Children()) {
        const auto element = child->GetComponent<LayoutElement>();
        // A child without a `LayoutElement` takes part.
        if (child->IsActiveSelf() && !(element && element->IsIgnored())) {
            visit(*child);
        }
    }
}

float LayoutGroup::Room(Axis axis) const
{
    return Transform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float length) const
{
    const int index = static_cast<int>(_alignment);
    // The alignments form three rows of three, so BottomLeft, 6, gives 0 halves across and 2 down.
    const int halves = axis == Horizontal ? index % 3 : index / 3;
    // In a room of 100, a centered length of 40 starts 30 after the padding. A longer one starts
    // before it.
    return _padding.Start()[axis] + (Room(axis) - length) * 0.5F * static_cast<float>(halves);
}

void LayoutGroup::Place(SceneObject& member, Axis axis, float start, float length)
{
    RectTransform& rect = member.Transform();
    const auto with = [axis](Vec2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    // With both anchors at one point on this axis, the size delta is the length itself. The other
    // axis keeps its values.
    rect.SetAnchors(with(rect.AnchorMin(), 0.0F), with(rect.AnchorMax(), 0.0F));
    rect.SetSizeDelta(with(rect.SizeDelta(), length));
    rect.SetPosition(with(rect.Position(), start + length * rect.Pivot()[axis]));
}

} // namespace Engine
