#include "bench/bare_commit.hpp"
#include "bench/scripts.hpp"
#include "bench/timed_game.hpp"
#include "playtest/finger.hpp"
#include "playtest/target.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

// Each room, fully furnished, at ten taps a second; an iteration is one tap and the frames until the next. And the
// street with a room on every plot, swept from end to end.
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

/// Ends with every booster running and the hero at full speed. `signIn` is the game services' answer.
void EnterRoom(Driver& driver, const std::string& toRoom = ToRoom, const char* signIn = "off", int rooms = StreetRooms)
{
    constexpr int WarmUpTaps = 5 * TapsPerSecond;

    SaveFurnishedStreet(driver, rooms);
    Play(driver, fmt::format("signin {} \n adverts on \n launch \n await MainMenuScreen", signIn));
    Play(driver, ToRoadmap);
    Play(driver, toRoom);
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

void NoteFrames(benchmark::State& state, const Frames& frames)
{
    Figures figures(state);
    figures.AtMost("a frame's own work, median, ms", frames.times.Median(), 0.5);
    figures.AtMost("a frame's own work, 99th percentile, ms", frames.times.Percentile(99), 2);
    figures.Note("  in CPU time", frames.cpuTimes.Percentile(99));
    NoteLongestFrame(figures, frames);
    // Steady on a busy machine, where the wall clock also counts the time that the thread waited for a core.
    figures.Note("the longest own work and commit in CPU time, ms", frames.cpuTimes.Max());
    figures.AtMost("most draw calls in a frame", frames.drawCalls.Max(), 40);
    figures.Note("overdraw, median", frames.overdraw.Median());
}

void RoomFrames(benchmark::State& state, const std::string& toRoom, const char* script)
{
    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Skipped);
    EnterRoom(game.Driver(), toRoom);
    Play(game.Driver(), script);
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        Tap(game.Driver());
        AwaitNextTap(game.Driver());
    }
    NoteFrames(state, game.TakeFrames());
}

constexpr const char* OpenOffers = "tap PopupButtons._bigShopBtn \n await DonateScreen";
constexpr const char* OpenCalendar = "tap PopupButtons._calendarBtn \n await DailyRewardScreen";
constexpr const char* OpenBoards = "tap PopupButtons._ratingBtn \n await RaitingPopup \n wait 2";

/// The first room on a street of that many rooms, in all: how its frames grow as rooms are built one by one.
void FirstRoomOnStreet(benchmark::State& state)
{
    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Skipped);
    EnterRoom(game.Driver(), ToRoom, "off", static_cast<int>(state.range(0)));
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        Tap(game.Driver());
        AwaitNextTap(game.Driver());
    }
    NoteFrames(state, game.TakeFrames());
}

/// The first room with a popup of the menu open over it, signed in, so that the boards show. An iteration is a tenth
/// of a second, without a tap: one outside the popup would close it.
void PopupFrames(benchmark::State& state, const char* script)
{
    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Skipped);
    Driver& driver = game.Driver();
    EnterRoom(driver, ToRoom, "on");
    Play(driver, script);
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0; frame < Driver::FramesPerSecond / TapsPerSecond; ++frame) {
            driver.RunFrame();
        }
    }
    NoteFrames(state, game.TakeFrames());
}

/// The first room with its triangles rasterised in software, timed apart: what its longest frame is made of. The
/// rasteriser leaves each next frame to run in cold caches, which a graphics card would not, so the figures of a
/// frame's own work are those of `RoomFrames`.
void RasterisedFrames(benchmark::State& state)
{
    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Timed);
    EnterRoom(game.Driver(), ToRoom);
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        Tap(game.Driver());
        AwaitNextTap(game.Driver());
    }
    const Frames frames = game.TakeFrames();
    Figures figures(state);
    NoteLongestFrame(figures, frames);
    figures.Note("the rasteriser, median, ms", frames.rasteriser.Median());
}

/// A street of that many rooms. An iteration is a second: a fling one way along the street, and the next the other way.
void StreetFrames(benchmark::State& state)
{
    constexpr Vec2 FlingFrom{540, 1000};
    constexpr float FlingLength = 1500;

    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Skipped);
    Driver& driver = game.Driver();
    SaveFurnishedStreet(driver, static_cast<int>(state.range(0)));
    Play(driver, "adverts on \n launch \n await MainMenuScreen");
    Play(driver, ToRoadmap);
    game.TakeFrames();
    float direction = -1;
    for ([[maybe_unused]] auto iteration : state) {
        Playtest::Finger(driver).Drag(FlingFrom, {direction * FlingLength, 0}, Seconds(0));
        direction = -direction;
        while (game.FramesSinceTaken() % Driver::FramesPerSecond != 0) {
            driver.RunFrame();
        }
    }
    NoteFrames(state, game.TakeFrames());
}

/// A cooking level, played by a player who knows every recipe at eight taps a second. An iteration is a tap and the
/// frames until the next; the level lasts longer than the iterations.
void CookingFrames(benchmark::State& state, const char* level)
{
    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Skipped);
    Driver& driver = game.Driver();
    SaveFurnishedRoom(driver);
    Play(driver,
         fmt::format("adverts on \n launch \n await MainMenuScreen \n cooking {} \n await CookingScreen", level));
    Play(driver, "cook 8 4");
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        Play(driver, "cook 8 1");
    }
    NoteFrames(state, game.TakeFrames());
}

/// The wardrobe, opened from the street of five rooms: a tap ten times a second on one of the first items of a tab,
/// each tab in turn, which dresses the hero and saves the look. An iteration is a tap and the frames until the next.
void WardrobeFrames(benchmark::State& state)
{
    constexpr int Tabs = 8;
    constexpr int ItemsTapped = 3;

    TimedGame game(Drawing::Draw, {}, BenchDisplay::Rasteriser::Skipped);
    Driver& driver = game.Driver();
    SaveFurnishedStreet(driver);
    Play(driver, "adverts on \n launch \n await MainMenuScreen");
    Play(driver, ToRoadmap);
    Play(driver, "tap RoadmapScreen._customizationMenuButton \n await PlayerCustomizationScreen \n settle");
    game.TakeFrames();
    int tap = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int item = tap % ItemsTapped;
        if (item == 0) {
            Play(driver, fmt::format("tap SkinMenuTabRerudar[{}]", tap / ItemsTapped % Tabs));
        } else {
            Play(driver, fmt::format("tap SkinMenuItem[{}]", item));
        }
        ++tap;
        AwaitNextTap(driver);
    }
    NoteFrames(state, game.TakeFrames());
}

/// A tap costs what its two frames take beyond two frames without one. The yardstick is a bare commit, measured in the
/// same run, since the machine may be busy.
void OneTap(benchmark::State& state, const std::string& toRoom)
{
    TimedGame game(Drawing::Skip);
    Driver& driver = game.Driver();
    EnterRoom(driver, toRoom);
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

BENCHMARK_CAPTURE(RoomFrames, korrik, ToRoom, "")->Apply(TwoMinutes);
BENCHMARK(RasterisedFrames)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, korrik_prop_shop, ToRoom, OpenPropShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, korrik_booster_shop, ToRoom, OpenBoosterShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, smoke_room, ToPlot(1), "")->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, smoke_room_prop_shop, ToPlot(1), OpenPropShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, smoke_room_booster_shop, ToPlot(1), OpenBoosterShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, greenhouse, ToPlot(2), "")->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, greenhouse_prop_shop, ToPlot(2), OpenPropShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, greenhouse_booster_shop, ToPlot(2), OpenBoosterShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, gem_cave, ToPlot(3), "")->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, gem_cave_prop_shop, ToPlot(3), OpenPropShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, gem_cave_booster_shop, ToPlot(3), OpenBoosterShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, star_loft, ToPlot(4), "")->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, star_loft_prop_shop, ToPlot(4), OpenPropShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(RoomFrames, star_loft_booster_shop, ToPlot(4), OpenBoosterShop)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(PopupFrames, korrik_offers, OpenOffers)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(PopupFrames, korrik_calendar, OpenCalendar)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(PopupFrames, korrik_boards, OpenBoards)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(CookingFrames, burger, "config/events/cooking/burger_1")
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CookingFrames, icecream, "config/events/cooking/icecream_1")
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StreetFrames)->DenseRange(1, StreetRooms)->ArgName("rooms")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstRoomOnStreet)->DenseRange(1, StreetRooms)->ArgName("rooms")->Apply(TwoMinutes);
BENCHMARK(WardrobeFrames)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(OneTap, korrik, ToRoom)->Apply(TwoMinutes);
BENCHMARK_CAPTURE(OneTap, smoke_room, ToPlot(1))->Apply(TwoMinutes);
BENCHMARK_CAPTURE(OneTap, greenhouse, ToPlot(2))->Apply(TwoMinutes);
BENCHMARK_CAPTURE(OneTap, gem_cave, ToPlot(3))->Apply(TwoMinutes);
BENCHMARK_CAPTURE(OneTap, star_loft, ToPlot(4))->Apply(TwoMinutes);
BENCHMARK(PlaytestSpeed)->Apply(TwoMinutes);

} // namespace
} // namespace Bench
