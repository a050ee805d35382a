#pragma once

#include "engine/core/time/time.hpp"
#include "engine/reactive/observable.hpp"

namespace Engine {

/// Ticks in the task phase once every period, counted from the subscription. The ticks keep to that schedule instead of
/// drifting with the frames; a frame gives at most one, and those missed in a stall are not made up.
Observable<> Interval(Seconds period, Timeline timeline = Timeline::Game);

} // namespace Engine
