#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/core/subscription.hpp"

#include <memory>
#include <vector>

namespace Engine {

/// The module that fits the canvas into the display. The canvas is always `Width` units wide and as tall as the
/// display's shape allows; bars fill what is left at the sides, or above and below. Scene roots are anchored in it.
class Viewport final {
public:
    static constexpr float Width = 1080.0F;
    static constexpr float MinHeight = 1920.0F;
    static constexpr float MaxHeight = 2520.0F;

    Viewport();
    Viewport(const Viewport&) = delete;

    /// In canvas units.
    Vec2 Size() const { return _size; }

    /// The part of the canvas, in canvas units, that is clear of notches, rounded corners and the added insets.
    Rect SafeArea() const;

    /// Narrows the safe area for as long as the result is held, as a banner does. Insets add up.
    Subscription AddInset(const Insets& inset);

    const Affine& CanvasToPixels() const { return _canvasToPixels; }
    Vec2 ToPixels(Vec2 point) const { return _canvasToPixels.Apply(point); }
    Vec2 ToCanvas(Vec2 pixel) const { return _canvasToPixels.Inverse().Apply(pixel); }

private:
    void FollowDisplay();

    Vec2 _size{Width, MinHeight};
    Affine _canvasToPixels;
    Rect _uncovered{Vec2(0.0F), _size};
    std::vector<std::weak_ptr<const Insets>> _insets;
    Subscription _inputPhase;
};

} // namespace Engine
