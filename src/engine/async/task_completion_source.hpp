#pragma once

#include "engine/async/task.hpp"

namespace Engine {

namespace Detail {

/// Cancels a task whose producer has gone. Its waiters resume in the next task phase, not inside a destructor.
void Abandon(const std::shared_ptr<TaskState>& state);

} // namespace Detail

/// Makes a task that ends when told to; the first word counts, and resumes the waiters inline. Copies control the same
/// task. When the last one goes without a word the task is cancelled, so nobody waits for ever on something destroyed.
template <class T = void>
class TaskCompletionSource final {
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const
    {
        return TryComplete([&](auto& state) { state.value.emplace(std::forward<Value>(value)...); });
    }

    bool TrySetException(std::exception_ptr error) const
    {
        return TryComplete([&](auto& state) { state.SetError(std::move(error)); });
    }

    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    struct Producer {
        ~Producer() { Detail::Abandon(state); }
        std::shared_ptr<Detail::TaskResult<T>> state = std::make_shared<Detail::TaskResult<T>>();
    };

    bool TryComplete(FunctionRef<void(Detail::TaskResult<T>&)> setOutcome) const
    {
        const auto state = _producer->state; // A waiter may destroy this source.
        if (state->IsCompleted()) {
            return false;
        }
        setOutcome(*state);
        state->Complete();
        return true;
    }

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

} // namespace Engine
