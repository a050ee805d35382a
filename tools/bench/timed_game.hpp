#pragma once

#include "bench/bench_display.hpp"
#include "bench/figures.hpp"
#include "playtest/driver.hpp"

namespace Platform {
class OpenAlSound;
}

namespace Bench {

/// Each figure is in milliseconds, a sample a frame, as the player would wait for it.
struct Frames {
    /// From input to commit, with layout and the draw list, but without the rasteriser.
    Samples times;
    /// The same without the time in which the thread was not running: steadier on a busy machine, but blind to the
    /// disk.
    Samples cpuTimes;
    /// What storing the frame's saves took, which `times` includes.
    Samples commits;
    /// What drawing the triangles took, after the frame; none unless the game rasterises.
    Samples rasteriser;
    Samples drawCalls;
    /// How many times over the triangles cover the display: what a software rasteriser pays for.
    Samples overdraw;
};

/// Splits the longest frame, rasteriser included, into its parts, and holds every frame's own work with its commit to
/// the target of a frame in play.
void NoteLongestFrame(Figures& figures, const Frames& frames);

/// The real game, with each frame timed from its input to its commit, and its commit and rasterising timed apart. A
/// drawn frame does all that it does in a window, glyphs and texture uploads included; its triangles are rasterised
/// only when asked for. Sounds are decoded and queued within the frame; mixing, which has a thread of its own on a real
/// device, happens between frames.
class TimedGame final {
public:
    explicit TimedGame(Engine::Drawing drawing, Playtest::DisplaySize size = {},
                       BenchDisplay::Rasteriser rasteriser = BenchDisplay::Rasteriser::Skipped);

    /// The frames since the last call.
    Frames TakeFrames() { return std::exchange(_frames, {}); }
    std::size_t FramesSinceTaken() const { return _frames.times.Count(); }

    Playtest::Driver& Driver() { return _driver; }

private:
    void Time(Engine::FunctionRef<void()> frame);

    Frames _frames;
    double _commit = 0;
    std::shared_ptr<BenchDisplay> _display;
    std::shared_ptr<Platform::OpenAlSound> _sound;
    Playtest::Driver _driver;
};

} // namespace Bench
