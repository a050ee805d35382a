#include "engine/ui/graphic.hpp"

#include "engine/scene/rect_transform.hpp"

namespace Engine {

Rect Graphic::Area() const
{
    return {Vec2(0.0F), Transform().Size()};
}

} // namespace Engine
