#pragma once

#include "bench/figures.hpp"
#include "playtest/driver.hpp"

namespace Platform {
class OpenAlSound;
}

namespace Bench {

class DisplayWithoutRasteriser;

struct Frames {
    /// In milliseconds, as the player would wait for them.
    Samples times;
    /// The same without the time in which the thread was not running: steadier on a busy machine, but blind to the
    /// disk.
    Samples cpuTimes;
    Samples drawCalls;
    /// How many times over the triangles cover the display: what a software rasteriser pays for.
    Samples overdraw;
};

/// The real game, with each frame timed from its input to its commit. A drawn frame does all that it does in a window,
/// glyphs and texture uploads included, except that its triangles are not rasterised. Sounds are decoded and queued
/// within the frame; mixing, which has a thread of its own on a real device, happens between frames.
class TimedGame final {
public:
    explicit TimedGame(Engine::Drawing drawing, Playtest::DisplaySize size = {});

    /// The frames since the last call.
    Frames TakeFrames() { return std::exchange(_frames, {}); }

    Playtest::Driver& Driver() { return _driver; }

private:
    void Time(Engine::FunctionRef<void()> frame);

    Frames _frames;
    std::shared_ptr<DisplayWithoutRasteriser> _display;
    std::shared_ptr<Platform::OpenAlSound> _sound;
    Playtest::Driver _driver;
};

} // namespace Bench
