/*
 * Runs the game through a playtest driver and splits the cost of each frame into its own work, its
 * commit and its rasterising. The driver calls back around each frame and each commit; `Time`
 * gathers both into one sample per list, so the same index means the same frame in all of them.
 * `NoteLongestFrame` relies on that to take a frame apart.
 */
#include "bench/timed_game.hpp"

#include "engine/graphics/graphics.hpp"
#include "platform/audio/openal_sound.hpp"
#include "platform/heap_reserve.hpp"

#include <ctime>

namespace Bench {

using namespace Engine;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Counts the calling thread alone, so the two readings that are subtracted must come from the same
// thread.
Milliseconds ThreadCpuTime()
{
    std::timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

// The display and the sound must exist before the driver that is given them, which the order of
// the members ensures. The callbacks hold `this`, so the game has to stay at one address.
TimedGame::TimedGame(Drawing drawing, Playtest::DisplaySize size, BenchDisplay::Rasteriser rasteriser)
    : _display(std::make_shared<BenchDisplay>(size.width, size.height, rasteriser)),
      _sound(Platform::OpenAlSound::OpenLoopback()),
      _driver({.display = _display,
               .sound = _sound,
               .drawing = drawing,
               .aroundFrame = [this](FunctionRef<void()> frame) { Time(frame); },
               .aroundCommit =
                   [this](FunctionRef<void()> commit) {
                       const auto start = std::chrono::steady_clock::now();
                       commit();
                       // Adds rather than assigns, so that several commits in one frame are
                       // summed; `Time` resets it.
                       _commit += Milliseconds(std::chrono::steady_clock::now() - start).count();
                   }})
{
    // In a window this has the seconds of the splash to finish in, which here pass at once.
    Platform::ReserveHeapForTextures(_display->Size()).wait();
}

void TimedGame::Time(FunctionRef<void()> frame)
{
    _commit = 0;
    const Milliseconds cpuStart = ThreadCpuTime();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const Milliseconds time = std::chrono::steady_clock::now() - start;
    const Milliseconds cpuTime = ThreadCpuTime() - cpuStart;
    // A renderer may rasterise as it is sent triangles, or only when it must.
    const double rasterisedInFrame = _display->TakeRasterising();
    // Forces out the drawing still pending, after the clocks have been read. If a 12 ms frame
    // rasterised for 3 ms and 5 ms follow here, its own time is 9 ms and its rasterising 8 ms.
    _display->FinishDrawing();
    _frames.times.Add(time.count() - rasterisedInFrame);
    _frames.cpuTimes.Add(cpuTime.count() - rasterisedInFrame);
    _frames.commits.Add(_commit);
    _frames.rasteriser.Add(rasterisedInFrame + _display->TakeRasterising());
    _frames.drawCalls.Add(Runtime::Get<Graphics>().DrawCalls());
    _frames.overdraw.Add(_display->Overdraw());
    // Mixes one frame's worth of sound, outside the measured time.
    _sound->Render(Platform::OpenAlSound::LoopbackSampleRate / Playtest::Driver::FramesPerSecond);
}

void NoteLongestFrame(Figures& figures, const Frames& frames)
{
    Samples whole;
    for (std::size_t frame = 0; frame < frames.times.Count(); ++frame) {
        whole.Add(frames.times.At(frame) + frames.rasteriser.At(frame));
    }
    const std::size_t longest = whole.IndexOfMax();
    figures.Note("the longest frame, ms", whole.At(longest));
    figures.Note("  its own work", frames.times.At(longest) - frames.commits.At(longest));
    figures.Note("  its commit", frames.commits.At(longest));
    figures.Note("  the rasteriser", frames.rasteriser.At(longest));
    figures.Note("  its own work and commit in CPU time", frames.cpuTimes.At(longest));
    // This frame may be another than the one above, which was chosen with its rasterising
    // included: 3 ms of work with 10 of rasterising is longest there, but 4 with 1 is longest
    // here.
    figures.AtMost("own work and commit, the longest, ms", frames.times.Max(), 4);
    figures.Note("  of which the commit", frames.commits.At(frames.times.IndexOfMax()));
    figures.Note("the longest commit, ms", frames.commits.Max());
}

} // namespace Bench
