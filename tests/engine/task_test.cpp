/*
 * Checks when tasks start, resume, fail and are cancelled, mostly by letting small coroutines
 * append letters to one shared trace. The order of the letters shows the order of resumption, and
 * a test moves time on by running frames.
 */
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;

class Tasks : public EngineTest {
protected:
    Task<> NoteAfter(Task<> wait, char letter)
    {
        co_await wait;
        _trace += letter;
    }

    Task<> NoteEachFrame(char letter, CancellationToken token)
    {
        // The loop has no exit of its own; it ends when the cancelled token makes the await throw.
        for (;;) {
            _trace += letter;
            co_await NextFrame(token);
        }
    }

    // The message is taken by value, so the coroutine keeps its own copy while it is suspended.
    static Task<> FailAfter(Task<> wait, std::string message)
    {
        co_await wait;
        throw std::runtime_error(message);
    }

    std::string _trace;
};

TEST_F(Tasks, RunEagerlyAndResumeEveryWaiterInsideTheFirstWord)
{
    const TaskCompletionSource<> source;
    NoteAfter(source.GetTask(), 'b').Forget();
    NoteAfter(source.GetTask(), 'c').Forget();
    // The condition already holds, so this one finishes inside the call and is noted before the
    // two that started earlier.
    NoteAfter(WaitUntil([] { return true; }), 'a').Forget();
    EXPECT_EQ(_trace, "a");

    // Both waiters run before this returns, in the order they began to wait.
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_EQ(_trace, "abc");
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_NO_THROW(source.GetTask().Result());
}

TEST_F(Tasks, ADelayEndsInTheFirstFrameThatReachesItOnItsOwnTimeline)
{
    // A frame of 50 ms now advances scaled time by 25 ms, so 100 ms take four frames, against two
    // in real time.
    Time::SetScale(0.5);
    NoteAfter(Delay(100ms), 'g').Forget();
    NoteAfter(DelayRealTime(100ms), 'r').Forget();
    NoteAfter(Delay(0s), '0').Forget();
    NoteAfter(NextFrame(), 'n').Forget();
    // The longest delay must not overflow into an end that has already passed.
    NoteAfter(Delay(Seconds::max()), '!').Forget();
    for (int frame = 0; frame < 5; ++frame) {
        _trace += '|';
        App().RunFrame(50ms, Engine::Drawing::Skip);
    }
    EXPECT_EQ(_trace, "|0n|r||g|");
}

TEST_F(Tasks, AWaitBegunEarlyInAFrameDoesNotEndInThatFrame)
{
    Subscription once;
    once = Engine::Runtime::Get<Engine::FrameLoop>().On(Engine::Phase::Update, [&] {
        // Disposing first keeps the handler from starting a second wait in the next frame.
        once.Dispose();
        NoteAfter(NextFrame(), 'n').Forget();
    });
    RunFrames();
    EXPECT_EQ(_trace, "");
    RunFrames();
    EXPECT_EQ(_trace, "n");
}

TEST_F(Tasks, CancellingEndsAWaitAtOnceAndQuietly)
{
    CancellationTokenSource source;
    const CancellationToken first = source.Token();
    const Task<bool> ranToEnd = RanToEnd(NoteEachFrame('a', first));
    RunFrames();

    NoteEachFrame('b', source.Restart()).Forget();
    EXPECT_FALSE(ranToEnd.Result());
    // A cancelled token wins even over a condition that is already true.
    EXPECT_THROW(WaitUntil([] { return true; }, first).Result(), Engine::OperationCanceled);
    RunFrames(2);
    source.Cancel();
    RunFrames(2);
    EXPECT_EQ(_trace, "aabbb");
}

TEST_F(Tasks, AConditionMayThrowOrCancelItsOwnWait)
{
    const Task<> failing = WaitUntil([] { return Time::Frame() > 0 ? throw std::runtime_error("broken") : false; });
    CancellationTokenSource source;
    const Task<> cancelling = WaitUntil(
        [&source, answer = std::make_shared<bool>(true)] {
            if (Time::Frame() == 0) {
                return false;
            }
            // This ends the wait while its condition is still running. The captures must outlive
            // the call, as answer is read afterwards, and its true no longer counts.
            source.Cancel();
            return *answer;
        },
        source.Token());

    EXPECT_EQ(ErrorOf([&] { Finish(failing); }), "broken");
    EXPECT_FALSE(Finish(RanToEnd(cancelling)));
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndLosesNoFailure)
{
    const Task<> all =
        WhenAll({FailAfter(Delay(50ms), "first"), NoteAfter(Delay(1s), 'a'), FailAfter(NextFrame(), "second")});

    // The failure thrown is the first by place in the list; the other is handed on as unhandled.
    EXPECT_EQ(ErrorOf([&] { Finish(all); }), "first");
    EXPECT_EQ(_trace, "a");
    EXPECT_THAT(TakeUnhandled(), ElementsAre("second"));
    EXPECT_TRUE(WhenAll({}).IsCompleted());
}

} // namespace
} // namespace Testing
