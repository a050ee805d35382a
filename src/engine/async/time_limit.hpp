#pragma once

#include "engine/async/wait.hpp"

namespace Engine {

/// Waits for a task, but no longer than a span of real time, and says whether it has ended. A late task runs on.
template <class T>
Task<bool> EndsWithin(Task<T> task, Seconds limit)
{
    const TimeSpan deadline = Time::SinceStart(Timeline::Real) + ToTimeSpan(limit);
    co_await WaitUntil([&] { return task.IsCompleted() || Time::SinceStart(Timeline::Real) >= deadline; });
    co_return task.IsCompleted();
}

} // namespace Engine
