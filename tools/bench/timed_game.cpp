#include "bench/timed_game.hpp"

#include "bench/display_without_rasteriser.hpp"
#include "engine/graphics/graphics.hpp"
#include "platform/audio/openal_sound.hpp"
#include "platform/heap_reserve.hpp"

#include <ctime>

namespace Bench {

using namespace Engine;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds ThreadCpuTime()
{
    std::timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

TimedGame::TimedGame(Drawing drawing, Playtest::DisplaySize size)
    : _display(std::make_shared<DisplayWithoutRasteriser>(size.width, size.height)),
      _sound(Platform::OpenAlSound::OpenLoopback()),
      _driver(
          {.display = _display, .sound = _sound, .drawing = drawing, .aroundFrame = [this](FunctionRef<void()> frame) {
               Time(frame);
           }})
{
    // In a window this has the seconds of the splash to finish in, which here pass at once.
    Platform::ReserveHeapForTextures(_display->Size()).wait();
}

void TimedGame::Time(FunctionRef<void()> frame)
{
    const Milliseconds cpuStart = ThreadCpuTime();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const Milliseconds time = std::chrono::steady_clock::now() - start;
    _frames.cpuTimes.Add((ThreadCpuTime() - cpuStart).count());
    _frames.times.Add(time.count());
    _frames.drawCalls.Add(Runtime::Get<Graphics>().DrawCalls());
    _frames.overdraw.Add(_display->Overdraw());
    _sound->Render(Platform::OpenAlSound::LoopbackSampleRate / Playtest::Driver::FramesPerSecond);
}

} // namespace Bench
