/*
 * Sizes an object by its contents, or by its parent and a fixed shape.
 */
#include "engine/ui/layout/fitters.hpp"

#include "engine/scene/component_type.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter);
ENGINE_REGISTER_COMPONENT(AspectFitter);

void ContentSizeFitter::FitSelf(Axis axis)
{
    if (axis == Horizontal ? _horizontal : _vertical) {
        const float preferred = Layout::PreferredSize(Object(), axis);
        // The minimum wins when the two limits conflict.
        Transform().SetLength(axis, std::max(_minSize[axis], std::min(preferred, _maxSize[axis])));
    }
}

void AspectFitter::Validate()
{
    // `FitSelf` divides by both sides.
    if (_shape.x <= 0.0F || _shape.y <= 0.0F) {
        throw std::invalid_argument("_shape must have a width and a height");
    }
}

void AspectFitter::FitSelf(Axis)
{
    // A 200 by 100 shape in a 400 by 300 parent has ratios 2 and 3: Fit makes it 400 by 200, Cover
    // 600 by 300.
    const Vec2 ratios = Transform().ParentSize() / _shape;
    const float factor = _mode == AspectMode::Fit ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    Transform().SetSize(_scales ? _shape : _shape * factor);
    if (_scales) {
        Transform().SetScale(factor);
    }
}

} // namespace Engine
