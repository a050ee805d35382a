#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/math/color.hpp"

// The tweens of what is drawn. A graphic's colour and its alpha count as one property.
namespace Engine {

class CanvasGroup;
class Graphic;

Task<> TweenAlpha(CanvasGroup& group, float to, TweenOptions options);
Task<> TweenAlpha(Graphic& graphic, float to, TweenOptions options);
Task<> TweenColor(Graphic& graphic, Color to, TweenOptions options);

} // namespace Engine
