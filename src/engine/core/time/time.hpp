#pragma once

#include "engine/core/time/date_time.hpp"
#include "engine/core/time/duration.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

class IClock;

/// Game time follows the time scale; real time does not.
enum class Timeline { Game, Real };

/// The only source of time for the game. Game and real time stand still within a frame.
namespace Time {

std::uint64_t Frame();

/// The time from the start of the application to this frame.
TimeSpan SinceStart(Timeline timeline = Timeline::Game);

/// The time from the last frame to this one.
TimeSpan Delta(Timeline timeline = Timeline::Game);
float DeltaSeconds(Timeline timeline = Timeline::Game);

double Scale();
void SetScale(double scale);

/// The device's local wall clock.
DateTime Now();

/// The same moment in the device's zone.
DateTime ToLocal(Instant instant);

/// The moment at which the device's clock shows this reading.
DateTime AtLocal(ClockReading reading);

/// The module behind the three functions above.
struct WallClock {
    explicit WallClock(std::shared_ptr<IClock> device) : clock(std::move(device)) {}
    std::shared_ptr<IClock> clock;
};

} // namespace Time
} // namespace Engine
