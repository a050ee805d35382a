#pragma once

#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"

namespace Engine {

/// What an object inherits from the groups, masks and controls at and above it.
struct Appearance {
    /// In canvas units.
    Rect clip;
    Color tint;
    /// Moves the picture within the canvas. Layout and hit testing know nothing of it.
    Affine distortion;
    bool takesPresses = true;

    void ClipTo(const Rect& worldBounds) { clip = clip.Intersection(distortion.Bounds(worldBounds)); }
};

/// A component that changes how its object, and everything below that, is drawn and pressed.
class IAppearanceModifier {
public:
    virtual ~IAppearanceModifier() = default;

    virtual void Modify(Appearance& appearance) const = 0;
};

} // namespace Engine
