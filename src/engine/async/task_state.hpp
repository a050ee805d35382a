#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Detail {

/// What a task and its producer share: whether it has ended, how, and who waits for that. A failure that nobody has
/// looked at is reported when the last holder lets go.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    ~TaskState();

    bool IsCompleted() const { return _completed; }
    bool HasWaiters() const { return !_waiters.empty(); }

    void AddWaiter(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }
    void RemoveWaiter(std::coroutine_handle<> waiter);

    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void RethrowError();

    /// Resumes the waiters inline, in the order they came. The caller must hold the state meanwhile.
    void Complete();

private:
    std::vector<std::coroutine_handle<>> _waiters;
    std::exception_ptr _error;
    bool _completed = false;
    bool _errorSeen = false;
};

template <class T>
struct TaskResult final : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

} // namespace Engine::Detail
