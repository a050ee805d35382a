#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// An exact span, in the 100 ns ticks that clocks count and saves store.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A span that may be a fraction, for waits and animations. Every other duration converts to it.
using Seconds = std::chrono::duration<double>;

constexpr TimeSpan ToTimeSpan(Seconds span)
{
    return std::chrono::round<TimeSpan>(span);
}

} // namespace Engine
