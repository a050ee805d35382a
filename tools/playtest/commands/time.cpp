/*
 * Script commands that set and check the manual clock and let time pass for the game. Setting the
 * clock or going away runs no frame, while waiting runs as many as the span holds. The two
 * commands that wait for a state share one loop and differ in what they count as an obstacle.
 */
#include "engine/serialization/json/time_text.hpp"
#include "playtest/obstacles.hpp"
#include "playtest/script/command.hpp"
#include "playtest/target.hpp"

#include <fmt/core.h>

namespace Playtest {
namespace {

using Engine::Seconds;

constexpr int PatienceSeconds = 60;

Engine::Instant ReadInstant(Driver& driver, Arguments& arguments)
{
    const std::string text = arguments.Word();
    // Only the length is checked here: a bare date such as 2030-01-07 has 10 characters instead of
    // 19 and is turned away before parsing.
    if (text.size() != std::string_view("2030-01-07T10:00:00").size()) {
        throw UsageError("expected a local date and time");
    }
    const Engine::ClockReading reading = Engine::Json::ParseDateTime(text).Reading();
    // The script speaks in local time and the clock counts without the offset. At an offset of two
    // hours, 10:00 becomes the instant 08:00.
    return Engine::Instant(reading.time_since_epoch() - driver.Clock().offset);
}

void SetClock(Driver& driver, Arguments& arguments)
{
    driver.Clock().now = ReadInstant(driver, arguments);
}

void ExpectBefore(Driver& driver, Arguments& arguments)
{
    // Being exactly on time already fails, since the difference is then zero.
    if (const Seconds late = driver.Clock().now - ReadInstant(driver, arguments); late >= Seconds(0)) {
        throw std::runtime_error(fmt::format("it is {:.1f} s later", late.count()));
    }
}

void Wait(Driver& driver, Arguments& arguments)
{
    driver.RunFor(Seconds(arguments.NonNegativeNumber()));
}

void Away(Driver& driver, Arguments& arguments)
{
    // Moves the clock alone. The driver's time since the last frame is left as it was, so the next
    // frame does not get the absence as its step.
    driver.Clock().now += Engine::ToTimeSpan(Seconds(arguments.Number()));
}

/// Runs frames until nothing is in the way. One operation often starts the next a frame after its own end, so the way
/// must stay clear for a few frames.
void RunUntilClear(Driver& driver, Engine::FunctionRef<std::optional<std::string>()> findObstacle)
{
    constexpr int ClearFrames = 3;

    driver.RequireInForeground();
    for (int frame = 0, clear = 0;; ++frame) {
        const std::optional<std::string> obstacle = findObstacle();
        clear = obstacle ? 0 : clear + 1;
        // Passes at the fourth clear look in a row, with three frames run between the first and
        // the last of them. Any obstacle starts the count again.
        if (clear > ClearFrames) {
            return;
        }
        // The limit is 60 * 60 = 3600 frames. It applies only while something is in the way, so a
        // way that clears late can still finish its count.
        if (obstacle && frame >= PatienceSeconds * Driver::FramesPerSecond) {
            throw std::runtime_error(fmt::format("after {} s {}", PatienceSeconds, *obstacle));
        }
        driver.RunFrame();
    }
}

void Await(Driver& driver, Arguments& arguments)
{
    const Target target(arguments.Word());
    RunUntilClear(driver, [&] { return IsShowing(target) ? FindTransition() : target.Text() + " is not showing"; });
}

void Settle(Driver& driver, Arguments&)
{
    RunUntilClear(driver, [&] {
        const std::optional<std::string> transition = FindTransition();
        // The narrative is advanced only once no transition is left, and what that returns counts
        // as an obstacle too.
        return transition ? transition : AdvanceNarrative(driver);
    });
}

const bool added = AddCommands({
    {"clock", "YYYY-MM-DDThh:mm:ss", SetClock},
    {"expect before", "YYYY-MM-DDThh:mm:ss", ExpectBefore},
    {"wait", "SECONDS", Wait},
    {"away", "SECONDS", Away},
    {"await", "TYPE", Await},
    {"settle", "", Settle},
});

} // namespace
} // namespace Playtest
