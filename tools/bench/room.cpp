#include "bench/bare_commit.hpp"
#include "bench/scripts.hpp"
#include "bench/timed_game.hpp"
#include "playtest/finger.hpp"
#include "playtest/target.hpp"

#include <benchmark/benchmark.h>

// The first room, fully furnished, at ten taps a second. An iteration is one tap and the frames until the next.
namespace Bench {
namespace {

using Engine::Drawing;
using Engine::Seconds;
using Engine::Vec2;
using Playtest::Driver;

constexpr int TapsPerSecond = 10;
constexpr int FramesOfTap = 2;
constexpr int FramesBetweenTaps = Driver::FramesPerSecond / TapsPerSecond - FramesOfTap;

/// On the wall, where neither shop covers it.
constexpr Vec2 TapPoint{400, 480};

void Tap(Driver& driver)
{
    Playtest::Finger(driver).TapAt(TapPoint);
}

void AwaitNextTap(Driver& driver)
{
    for (int frame = 0; frame < FramesBetweenTaps; ++frame) {
        driver.RunFrame();
    }
}

/// Ends with every booster running and the hero at full speed.
void EnterRoom(Driver& driver)
{
    constexpr int WarmUpTaps = 5 * TapsPerSecond;

    SaveFurnishedRoom(driver);
    Play(driver, "adverts on \n launch \n await MainMenuScreen");
    Play(driver, ToRoadmap);
    Play(driver, ToRoom);
    Play(driver, OpenBoosterShop);
    Play(driver, R"(tap BoosterBtn[0]._btn
                    tap BoosterBtn[1]._btn
                    tap BoosterBtn[2]._btn
                    tap ShopTypeSelector._closeBoosterButtons[0])");
    for (int tap = 0; tap < WarmUpTaps; ++tap) {
        Tap(driver);
        AwaitNextTap(driver);
    }
}

void RoomFrames(benchmark::State& state, const char* script)
{
    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Timed);
    EnterRoom(game.Driver());
    Play(game.Driver(), script);
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        Tap(game.Driver());
        AwaitNextTap(game.Driver());
    }

    const Frames frames = game.TakeFrames();
    Figures figures(state);
    figures.AtMost("a frame's own work, median, ms", frames.times.Median(), 0.5);
    figures.AtMost("a frame's own work, 99th percentile, ms", frames.times.Percentile(99), 2);
    figures.Note("  in CPU time", frames.cpuTimes.Percentile(99));
    NoteLongestFrame(figures, frames);
    figures.AtMost("most draw calls in a frame", frames.drawCalls.Max(), 40);
    figures.Note("overdraw, median", frames.overdraw.Median());
}

/// A tap costs what its two frames take beyond two frames without one. The yardstick is a bare commit, measured in the
/// same run, since the machine may be busy.
void OneTap(benchmark::State& state)
{
    TimedGame game(Drawing::Skip);
    Driver& driver = game.Driver();
    EnterRoom(driver);
    game.TakeFrames();
    Samples withTap;
    Samples withoutTap;
    for ([[maybe_unused]] auto iteration : state) {
        const auto balance = driver.Preferences()->ReadCommitted("BUS_Money");
        Tap(driver);
        withTap.Add(game.TakeFrames().times.Sum());
        if (driver.Preferences()->ReadCommitted("BUS_Money") == balance) {
            throw std::runtime_error("a tap committed no new balance");
        }
        AwaitNextTap(driver);
        withoutTap.Add(game.TakeFrames().times.Median() * FramesOfTap);
    }

    Figures figures(state);
    const double bareCommit = BareCommitMilliseconds();
    const double tap = withTap.Median() - withoutTap.Median();
    figures.Note("one tap with its commit, median, ms", tap);
    figures.Note("a bare commit of one small row, median, ms", bareCommit);
    figures.AtMost("  the tap in bare commits", tap / bareCommit, 5);
    figures.Note("its two undrawn frames, median, ms", withTap.Median());
    figures.Note("its two undrawn frames, the longest, ms", withTap.Max());
}

void PlaytestSpeed(benchmark::State& state)
{
    Driver driver;
    EnterRoom(driver);
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        Tap(driver);
        AwaitNextTap(driver);
    }

    const Seconds played(static_cast<double>(state.iterations()) / TapsPerSecond);
    Figures(state).AtLeast("playtest, times real time", played / (std::chrono::steady_clock::now() - start), 100);
}

/// Long enough for the saves' log to be folded into their file, and over before an interstitial is due.
void TwoMinutes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(120 * TapsPerSecond)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(RoomFrames, shops_closed, "")->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, prop_shop, OpenPropShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, booster_shop, OpenBoosterShop)->Apply(TwoMinutes);
BENCHMARK(OneTap)->Apply(TwoMinutes);
BENCHMARK(PlaytestSpeed)->Apply(TwoMinutes);

} // namespace
} // namespace Bench
