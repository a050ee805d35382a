#pragma once

#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// While enabled, the graphics of its object are drawn a second time: behind themselves, moved and tinted.
class DropShadow final : public Component {
public:
    Vec2 Offset() const { return _offset; }
    const Color& GetColor() const { return _color; }

private:
    Vec2 _offset{0.0F, 8.0F};
    Color _color{0.0F, 0.0F, 0.0F, 0.35F};

    ENGINE_FIELDS(DropShadow, (Component), _offset, _color)
};

} // namespace Engine
