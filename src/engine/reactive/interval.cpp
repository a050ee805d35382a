/*
 * Builds a stream that polls the frame loop's task phase, with a separate due time for each
 * subscriber.
 */
#include "engine/reactive/interval.hpp"

#include "engine/core/time/frame_loop.hpp"

#include <stdexcept>

namespace Engine {

Observable<> Interval(Seconds period, Timeline timeline)
{
    const TimeSpan step = ToTimeSpan(period);
    if (step <= TimeSpan::zero()) {
        throw std::invalid_argument("An interval's period must be positive");
    }
    return Observable<>([step, timeline](Observer<> observer) {
        auto tickWhenDue = [step, timeline, tick = std::move(observer.onNext),
                            due = Time::SinceStart(timeline) + step]() mutable {
            if (const TimeSpan late = Time::SinceStart(timeline) - due; late >= TimeSpan::zero()) {
                // With a step of 100 ms, 250 ms late gives 250 / 100 + 1 = 3 steps, so one tick
                // stands for three.
                due += step * (late / step + 1);
                tick();
            }
        };
        return Runtime::Get<FrameLoop>().On(Phase::Tasks, std::move(tickWhenDue));
    });
}

} // namespace Engine
