#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/layout/layout.hpp"

#include <limits>

namespace Engine {

/// Sizes its object to the layout group, label or image on it.
class ContentSizeFitter final : public Component, public LayoutParticipant {
private:
    void FitSelf(Axis axis) override;

    bool _horizontal = false;
    bool _vertical = false;
    Vec2 _minSize{0.0F};
    Vec2 _maxSize{std::numeric_limits<float>::infinity()};

    ENGINE_FIELDS(ContentSizeFitter, (Component), _horizontal, _vertical, _minSize, _maxSize)
};

enum class AspectMode { Fit, Cover };
ENGINE_ENUM(AspectMode, Fit, Cover)

/// Makes its object the largest of its shape that fits in the parent, or the smallest that covers it.
class AspectFitter final : public Component, public LayoutParticipant {
private:
    void Validate() override;
    void FitSelf(Axis axis) override;

    AspectMode _mode = AspectMode::Fit;
    Vec2 _shape{1.0F};
    /// Keeps the size at `_shape` and changes the scale, so that everything below grows and shrinks along.
    bool _scales = false;

    ENGINE_FIELDS(AspectFitter, (Component), _mode, _shape, _scales)
};

} // namespace Engine
