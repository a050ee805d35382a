/*
 * Works a group's opacity and press setting into the appearance it is handed; opacity multiplies,
 * so 0.5 on 0.5 leaves 0.25.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/component_type.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Modify(Appearance& appearance) const
{
    appearance.tint.a *= std::clamp(_alpha, 0.0F, 1.0F);
    appearance.takesPresses = appearance.takesPresses && _takesPresses;
}

} // namespace Engine
