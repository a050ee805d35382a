/*
 * Builds its timed waits on one primitive: WaitUntil polls a condition in the Tasks phase, and the
 * delays hand it a clock test. The subscriptions sit in the coroutine's frame, so they last no
 * longer than the wait. WhenAll and RanToEnd only await tasks and sort their failures.
 */
#include "engine/async/wait.hpp"

#include "engine/async/task_completion_source.hpp"
#include "engine/core/time/frame_loop.hpp"

namespace Engine {
namespace {

Task<> DelayOn(Timeline timeline, Seconds span, CancellationToken token)
{
    // Compared as seconds elapsed, so that no span is too long to wait for.
    return WaitUntil(
        [timeline, span, frame = Time::Frame(), start = Time::SinceStart(timeline)] {
            // The frame test makes even a zero span wait: begun in frame 10, it ends in frame 11
            // at the earliest.
            return Time::Frame() > frame && Seconds(Time::SinceStart(timeline) - start) >= span;
        },
        std::move(token));
}

} // namespace

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    // In a coroutine this fails the returned task instead of throwing at the caller, and it comes
    // first even when the condition already holds.
    token.ThrowIfCancellationRequested();
    if (condition()) {
        co_return;
    }
    const TaskCompletionSource<> met;
    // Captures by reference, so met must be declared before this subscription and outlive it.
    const Subscription cancellation = token.Register([&met] { met.TrySetCanceled(); });
    // The listener holds what it uses, because the condition may end this coroutine by cancelling the token.
    const Subscription poll = Runtime::Get<FrameLoop>().On(Phase::Tasks, [met, isMet = std::move(condition)] {
        try {
            if (isMet()) {
                met.TrySetResult();
            }
        } catch (...) {
            met.TrySetException(std::current_exception());
        }
    });
    co_await met.GetTask();
}

Task<> NextFrame(CancellationToken token)
{
    return DelayOn(Timeline::Real, Seconds::zero(), std::move(token));
}

Task<> Delay(Seconds span, CancellationToken token)
{
    return DelayOn(Timeline::Game, span, std::move(token));
}

Task<> DelayRealTime(Seconds span, CancellationToken token)
{
    return DelayOn(Timeline::Real, span, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstError;
    // The tasks are already running, so awaiting them in turn adds no time: delays of 1, 3 and 2
    // seconds take about 3 together.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (firstError) {
                ReportUnhandled(std::current_exception());
            } else {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

Task<bool> RanToEnd(Task<> task)
{
    try {
        co_await task;
        co_return true;
    } catch (const OperationCanceled&) {
        co_return false;
    }
}

} // namespace Engine
