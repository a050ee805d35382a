/*
 * Turns elapsed time into frames. Each frame first moves the real and game clocks, then runs the
 * phases in a fixed order. Fixed updates drain the game time left unstepped, so their number
 * varies from frame to frame.
 */
#include "engine/core/time/frame_loop.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Subscription FrameLoop::On(Phase phase, std::function<void()> callback)
{
    return _phases[static_cast<std::size_t>(phase)].Add(std::move(callback));
}

void FrameLoop::RunFrame(TimeSpan elapsed, Drawing drawing)
{
    Advance(elapsed);
    Run(Phase::Input);
    // At scale 1, a 50 ms frame runs two 20 ms steps and leaves 10 ms for the next frame.
    for (; _unsteppedTime >= FixedStep; _unsteppedTime -= FixedStep) {
        Run(Phase::FixedUpdate);
    }
    for (const Phase phase : {Phase::Update, Phase::Tasks, Phase::LateUpdate, Phase::Destruction, Phase::Layout}) {
        Run(phase);
    }
    if (drawing == Drawing::Draw) {
        Run(Phase::Draw);
    }
    Run(Phase::Commit);
}

void FrameLoop::Run(Phase phase)
{
    _phases[static_cast<std::size_t>(phase)].Notify();
}

void FrameLoop::SetTimeScale(double scale)
{
    // Negated so that NaN is rejected as well.
    if (!(scale >= 0.0)) {
        throw std::invalid_argument("The time scale must be zero or more");
    }
    _timeScale = scale;
}

void FrameLoop::Advance(TimeSpan elapsed)
{
    ++_times.frame;
    _times.realDelta = elapsed;
    // The cap comes before the scale: a 1 s stall at scale 2 adds 500 ms of game time.
    _times.gameDelta = ToTimeSpan(std::min(elapsed, LongestStep) * _timeScale);
    _times.real += _times.realDelta;
    _times.game += _times.gameDelta;
    _unsteppedTime += _times.gameDelta;
}

} // namespace Engine
