/*
 * Answers questions about time from two modules of the runtime and holds no state itself. Frame
 * counts, deltas and the scale come from the frame loop, so the deltas stay the same until it
 * advances again. Wall time asks the device's clock on every call.
 */
#include "engine/core/time/time.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/ports/clock.hpp"

namespace Engine::Time {
namespace {

const FrameLoop::Times& Times()
{
    return Runtime::Get<FrameLoop>().GetTimes();
}

const IClock& Clock()
{
    return *Runtime::Get<WallClock>().clock;
}

} // namespace

std::uint64_t Frame()
{
    return Times().frame;
}

TimeSpan SinceStart(Timeline timeline)
{
    return timeline == Timeline::Game ? Times().game : Times().real;
}

TimeSpan Delta(Timeline timeline)
{
    return timeline == Timeline::Game ? Times().gameDelta : Times().realDelta;
}

float DeltaSeconds(Timeline timeline)
{
    return std::chrono::duration<float>(Delta(timeline)).count();
}

double Scale()
{
    return Runtime::Get<FrameLoop>().TimeScale();
}

void SetScale(double scale)
{
    Runtime::Get<FrameLoop>().SetTimeScale(scale);
}

DateTime Now()
{
    return ToLocal(Clock().Now());
}

DateTime ToLocal(Instant instant)
{
    return DateTime::Local(instant, Clock().UtcOffset(instant));
}

DateTime AtLocal(ClockReading reading)
{
    // The offset depends on the moment sought, so a first guess at the moment picks the offset.
    const Instant asIfUtc(reading.time_since_epoch());
    // With a constant offset of +2 h, a reading of 12:00 gives a guess of 10:00 UTC. Near a change
    // of offset, the one in force at 12:00 UTC may differ from the one at the guess, so it is
    // looked up again.
    const Instant guess = asIfUtc - Clock().UtcOffset(asIfUtc);
    return ToLocal(asIfUtc - Clock().UtcOffset(guess));
}

} // namespace Engine::Time
