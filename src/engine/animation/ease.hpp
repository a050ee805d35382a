#pragma once

#include "engine/serialization/fields.hpp"

namespace Engine {

/// How a motion spends its time. `In` curves start gently, `Out` curves end gently; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    Step, ///< Stays at the start until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
ENGINE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InBack, OutBack, InOutBack, OutElastic, OutBounce)

constexpr Ease DefaultEase = Ease::OutQuad;

/// The share of the way covered after a share of the time: exactly 0 up to the start, exactly 1 from the end on.
float Evaluate(Ease ease, float progress);

} // namespace Engine
