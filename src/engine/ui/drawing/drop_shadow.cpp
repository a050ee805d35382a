/*
 * Registers the shadow component, whose offset and colour CanvasStack reads while drawing.
 */
#include "engine/ui/drawing/drop_shadow.hpp"

#include "engine/scene/component_type.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(DropShadow);

} // namespace Engine
