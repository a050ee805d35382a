/*
 * Cuts the inherited clip down to the object's bounds, so nested masks leave only their overlap.
 */
#include "engine/ui/drawing/rect_mask.hpp"

#include "engine/scene/component_type.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(RectMask);

void RectMask::Modify(Appearance& appearance) const
{
    appearance.ClipTo(Transform().WorldBounds());
}

} // namespace Engine
