/*
 * Builds fades by handing a clamped setter to the general tweens. All use the property name
 * "color", so alpha and colour tweens of one graphic address the same property.
 */
#include "engine/animation/fade.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

#include <algorithm>

namespace Engine {
namespace {

// An easing may overshoot, which a colour cannot follow.
float Limited(float share)
{
    return std::clamp(share, 0.0F, 1.0F);
}

template <class Target>
Task<> Fade(Target& target, float to, TweenOptions options)
{
    const auto set = [&target](float alpha) { target.SetAlpha(Limited(alpha)); };
    return TweenFloat(target, "color", target.Alpha(), to, set, std::move(options));
}

} // namespace

Task<> TweenAlpha(CanvasGroup& group, float to, TweenOptions options)
{
    return Fade(group, to, std::move(options));
}

Task<> TweenAlpha(Graphic& graphic, float to, TweenOptions options)
{
    return Fade(graphic, to, std::move(options));
}

Task<> TweenColor(Graphic& graphic, Color to, TweenOptions options)
{
    // The starting colour is copied once, so each step blends from the same origin and not from
    // the last result. The share is limited before blending, which keeps every channel between
    // both ends.
    const auto apply = [&graphic, from = graphic.GetColor(), to](float share) {
        graphic.SetColor(Lerp(from, to, Limited(share)));
    };
    return Tween(graphic, "color", apply, std::move(options));
}

} // namespace Engine
