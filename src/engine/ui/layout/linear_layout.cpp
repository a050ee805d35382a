/*
 * Puts members one after another along `_direction` and aligns each on its own across it.
 * `MeasureLength` serves both measuring and placing, so gaps and fixed lengths agree. Flexible
 * members count as 0 there and divide the leftover room in `PlaceAlong`.
 */
#include "engine/ui/layout/linear_layout.hpp"

#include "engine/scene/component_type.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayout);
ENGINE_REGISTER_COMPONENT(VerticalLayout);

float LinearLayout::MembersSize(Axis axis) const
{
    if (axis == _direction) {
        return MeasureLength().fixedLength;
    }
    float breadth = 0.0F;
    ForEachMember([&](SceneObject& member) { breadth = std::max(breadth, Layout::FittedSize(member, axis)); });
    return breadth;
}

void LinearLayout::PlaceChildren(Axis axis)
{
    axis == _direction ? PlaceAlong() : PlaceAcross();
}

float LinearLayout::FlexOf(const SceneObject& member) const
{
    const auto element = member.GetComponent<LayoutElement>();
    // An element's flex counts even when it is 0, so `_shareLength` only affects members without
    // an element.
    return element ? element->Flex() : static_cast<float>(_shareLength);
}

LinearLayout::Measure LinearLayout::MeasureLength() const
{
    Measure measure;
    float gap = 0.0F;
    ForEachMember([&](SceneObject& member) {
        const float flex = FlexOf(member);
        measure.flex += flex;
        // The first member adds 0 and each later one the spacing, so 3 members have 2 gaps.
        measure.fixedLength += std::exchange(gap, _spacing);
        measure.fixedLength += flex > 0.0F ? 0.0F : Layout::FittedSize(member, _direction);
    });
    return measure;
}

void LinearLayout::PlaceAlong()
{
    const Measure measure = MeasureLength();
    // A room of 500 with 200 fixed leaves 300, which flexes of 1 and 2 split into 100 and 200.
    // Without enough room, flexible members shrink to 0.
    const float shared = measure.flex > 0.0F ? std::max(Room(_direction) - measure.fixedLength, 0.0F) : 0.0F;
    float start = AlignedStart(_direction, measure.fixedLength + shared);
    ForEachMember([&](SceneObject& member) {
        const float flex = FlexOf(member);
        // The size of a fixed member is current, because `MeasureLength` has just had it fitted.
        const float length = flex > 0.0F ? shared * flex / measure.flex : member.Transform().Size()[_direction];
        Place(member, _direction, start, length);
        start += length + _spacing;
    });
}

void LinearLayout::PlaceAcross()
{
    const Axis axis = Across(_direction);
    ForEachMember([&](SceneObject& member) {
        const float breadth = _fillBreadth ? Room(axis) : Layout::FittedSize(member, axis);
        Place(member, axis, AlignedStart(axis, breadth), breadth);
    });
}

} // namespace Engine
