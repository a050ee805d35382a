/*
 * Drives single frames by hand and checks what the frame loop, game time, the wall clock and
 * random numbers make of them. The fixture subscribes a letter to the phases, runs one frame of a
 * given length and returns the letters in the order heard. Time left over from a frame stays in
 * the running application, so frames inside one test depend on those before them.
 */
#include "engine/core/math/random.hpp"
#include "support/engine_test.hpp"

#include <set>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class Frames : public EngineTest {
protected:
    /// A letter for each phase that runs in a frame of this length.
    std::string PhasesOf(TimeSpan elapsed, Drawing drawing = Drawing::Skip)
    {
        // Listed in the reverse of the expected order, so the trace shows the loop's own order and
        // not that of subscribing.
        constexpr std::pair<Phase, char> Letters[] = {
            {Phase::Commit, 'C'},      {Phase::Draw, 'D'},        {Phase::Layout, 'Y'},
            {Phase::Destruction, 'X'}, {Phase::LateUpdate, 'L'},  {Phase::Tasks, 'T'},
            {Phase::Update, 'U'},      {Phase::FixedUpdate, 'f'}, {Phase::Input, 'I'}};
        std::string trace;
        // Gone when the call returns, so no listener is left writing into the local trace.
        std::vector<Subscription> listening;
        for (const auto& [phase, letter] : Letters) {
            listening.push_back(Runtime::Get<FrameLoop>().On(phase, [&trace, letter] { trace += letter; }));
        }
        App().RunFrame(elapsed, drawing);
        return trace;
    }
};

TEST_F(Frames, PhasesRunInOrderAndFixedStepsCarryTheirRemainder)
{
    // The counts fit a fixed step of 20ms: 50 gives two steps and leaves 10, 9 more makes 19, and
    // the last 1 completes a step.
    EXPECT_EQ(PhasesOf(50ms, Drawing::Draw), "IffUTLXYDC");
    EXPECT_EQ(PhasesOf(9ms), "IUTLXYC");
    EXPECT_EQ(PhasesOf(1ms), "IfUTLXYC");
}

TEST_F(Frames, GameTimeFollowsTheScaleAndDoesNotLeapInAStall)
{
    // Game time adds up to 60 + 0 + 250 = 310ms, the hour being cut to the longest step, while
    // real time keeps it whole.
    const std::tuple<double, TimeSpan, TimeSpan, int> cases[] = {
        {2.0, 30ms, 60ms, 3}, {0.0, 100ms, 0ms, 0}, {1.0, 1h, FrameLoop::LongestStep, 12}};
    for (const auto& [scale, elapsed, gameDelta, fixedSteps] : cases) {
        Time::SetScale(scale);
        EXPECT_EQ(std::ranges::count(PhasesOf(elapsed), 'f'), fixedSteps);
        EXPECT_EQ(Time::Delta(), gameDelta);
        EXPECT_EQ(Time::Delta(Timeline::Real), elapsed);
    }
    EXPECT_EQ(Time::SinceStart(), 310ms);
    EXPECT_EQ(Time::SinceStart(Timeline::Real), 1h + 130ms);
    EXPECT_THROW(Time::SetScale(-1), std::invalid_argument);
}

TEST_F(Frames, ACallbackThatThrowsIsReportedAndTheFrameGoesOn)
{
    // Subscribed before the letters, so the U in the trace shows that later listeners of the same
    // phase are still called.
    const auto failing = Runtime::Get<FrameLoop>().On(Phase::Update, [] { throw std::runtime_error("broken"); });
    EXPECT_EQ(PhasesOf(1ms), "IUTLXYC");
    EXPECT_THAT(TakeUnhandled(), ElementsAre("broken"));
}

TEST_F(Frames, TheApplicationRefusesToEndInsideAFrame)
{
    const auto quit = Runtime::Get<FrameLoop>().On(Phase::Input, [this] { App().Quit(); });
    const auto kill = Runtime::Get<FrameLoop>().On(Phase::Tasks, [this] { App().Kill(); });
    RunFrames();
    App().HandleEvents();
    EXPECT_EQ(TakeUnhandled(), std::vector<std::string>(3, "The application cannot end inside a frame"));
}

TEST_F(Frames, LosingTheFocusInsideAFrameDoesNotCommitHalfOfIt)
{
    const auto pay = Runtime::Get<FrameLoop>().On(Phase::Input, [this] {
        Preferences().Write("Paid", "true");
        App().SetFocused(false);
        EXPECT_FALSE(Preferences().committed.contains("Paid"));
    });
    RunFrames();
    EXPECT_TRUE(Preferences().committed.contains("Paid"));
}

TEST_F(Frames, TheWallClockShowsLocalTimeButMeasuresWhatReallyPassed)
{
    const DateTime before = Time::Now();
    // Moves the local reading past one midnight, which holds only for a suitable starting hour of
    // the test clock.
    Clock().offset = 15h;
    Clock().now += 1min;

    EXPECT_EQ(Time::Now() - before, 1min);
    EXPECT_EQ(Time::Now().Day(), before.Day() + std::chrono::days(1));
    EXPECT_EQ(Time::AtLocal(Time::Now().Reading()), Time::Now());
}

TEST_F(Frames, WholeRandomNumbersReachAllButTheUpperBound)
{
    std::set<int> drawn;
    // With three equally likely values, the chance that a hundred draws miss one is about 3 ×
    // (2/3)^100.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(Random::Range(-1, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

} // namespace
} // namespace Testing
