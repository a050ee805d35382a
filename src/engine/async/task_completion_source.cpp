/*
 * Ends an abandoned task as cancelled, directly or, if coroutines wait on it, through the
 * scheduler.
 */
#include "engine/async/task_completion_source.hpp"

namespace Engine::Detail {

void Abandon(const std::shared_ptr<TaskState>& state)
{
    if (state->IsCompleted()) {
        return;
    }
    state->SetError(std::make_exception_ptr(OperationCanceled()));
    if (!state->HasWaiters()) {
        state->Complete();
    } else if (auto* scheduler = Runtime::Find<Scheduler>()) {
        // The closure holds the state, whose producer is going away.
        scheduler->Post([state] { state->Complete(); });
    }
}

} // namespace Engine::Detail
