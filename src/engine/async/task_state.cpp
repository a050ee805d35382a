/*
 * Resumes waiters when a task ends, and reports an error that RethrowError never passed on.
 */
#include "engine/async/task_state.hpp"

#include "engine/core/unhandled.hpp"

namespace Engine::Detail {

TaskState::~TaskState()
{
    if (_error && !_errorSeen) {
        ReportUnhandled(_error);
    }
}

void TaskState::RemoveWaiter(std::coroutine_handle<> waiter)
{
    std::erase(_waiters, waiter);
}

void TaskState::RethrowError()
{
    if (_error) {
        _errorSeen = true;
        std::rethrow_exception(_error);
    }
}

void TaskState::Complete()
{
    _completed = true;
    while (!_waiters.empty()) {
        const auto waiter = _waiters.front();
        // Removed before it resumes, and the list is read anew each round, because a resumed
        // coroutine may withdraw other waiters.
        _waiters.erase(_waiters.begin());
        waiter.resume();
    }
}

} // namespace Engine::Detail
