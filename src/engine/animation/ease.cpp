#include "engine/animation/ease.hpp"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// These make a back curve overshoot by a tenth of the whole way, with one end eased and with both.
constexpr float Overshoot = 1.70158F;
constexpr float DoubleOvershoot = Overshoot * 1.525F;

// Each family is written once, as its `In` curve.
using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

template <const float& Pull>
float Back(float t)
{
    return t * t * ((Pull + 1) * t - Pull);
}

float Elastic(float t)
{
    constexpr float Period = 0.3F;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

// Parabolas side by side, each twice as wide as the one before; the last is cut off at its top.
float Bounce(float t)
{
    constexpr float Span = 2.75F;
    float along = t * Span;
    float width = 0.25F;
    while (along > width) {
        along -= width;
        width *= 2;
    }
    return along * (width - along);
}

float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

float InOut(Curve in, float t)
{
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float progress)
{
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0.0F : 1.0F;
    }
    // clang-format off
    switch (ease) {
    case Ease::Linear:     break;
    case Ease::Step:       return 0;
    case Ease::InSine:     return Sine(progress);
    case Ease::OutSine:    return Out(Sine, progress);
    case Ease::InOutSine:  return InOut(Sine, progress);
    case Ease::InQuad:     return Quad(progress);
    case Ease::OutQuad:    return Out(Quad, progress);
    case Ease::InOutQuad:  return InOut(Quad, progress);
    case Ease::InCubic:    return Cubic(progress);
    case Ease::OutCubic:   return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InBack:     return Back<Overshoot>(progress);
    case Ease::OutBack:    return Out(Back<Overshoot>, progress);
    case Ease::InOutBack:  return InOut(Back<DoubleOvershoot>, progress);
    case Ease::OutElastic: return Out(Elastic, progress);
    case Ease::OutBounce:  return Out(Bounce, progress);
    }
    // clang-format on
    return progress;
}

} // namespace Engine
