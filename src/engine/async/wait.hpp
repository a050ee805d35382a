#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/time/time.hpp"

#include <functional>
#include <vector>

// Waits end in the task phase of a frame, in the order they began. A cancelled token ends them at once, with
// `OperationCanceled`.
namespace Engine {

/// Ends at once when the condition already holds; otherwise asks once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

Task<> NextFrame(CancellationToken token = {});

/// Waits in game time, and at least until the next frame.
Task<> Delay(Seconds span, CancellationToken token = {});

/// Waits in real time, and at least until the next frame.
Task<> DelayRealTime(Seconds span, CancellationToken token = {});

/// Ends when all have ended. The first failure in the list is passed on; further ones are reported.
Task<> WhenAll(std::vector<Task<>> tasks);

/// True when the task ran to its end, false when it was cancelled. Other failures pass through.
Task<bool> RanToEnd(Task<> task);

} // namespace Engine
