#pragma once

#include "engine/async/scheduler.hpp"
#include "engine/async/task_state.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/unhandled.hpp"

#include <coroutine>
#include <memory>
#include <string_view>

namespace Engine {

/// An operation that may take frames.
///
/// - It is eager: it runs up to its first real wait before the call returns, and its end resumes its waiters inline.
/// - It is a handle: copies name the same operation and all may be awaited. Dropping them does not stop it, and a
///   failure that nobody awaited is reported.
/// - A member coroutine keeps its object alive when that is owned by `shared_ptr` and knows it (every component is).
/// - Its parameters are taken by value, and it is never a capturing lambda: both would dangle at the first wait.
template <class T = void>
class [[nodiscard]] Task final {
public:
    /// A task that has already ended. It costs nothing.
    Task()
        requires std::is_void_v<T>
    = default;

    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsCompleted() const { return !_state || _state->IsCompleted(); }

    /// Says that the caller means not to wait.
    void Forget() const {}

    /// The outcome of a task that has ended: its value, or its exception thrown again.
    T Result() const
    {
        if (!IsCompleted()) {
            throw std::logic_error("The task has not ended yet");
        }
        if (_state) {
            _state->RethrowError();
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->value);
        }
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter {
        Task task;
        std::coroutine_handle<> waiter;

        // A coroutine that is destroyed while it waits must not be resumed.
        ~Awaiter()
        {
            if (waiter) {
                task._state->RemoveWaiter(waiter);
            }
        }

        bool await_ready() const { return task.IsCompleted(); }
        void await_suspend(std::coroutine_handle<> suspended) { task._state->AddWaiter(waiter = suspended); }
        T await_resume() const { return task.Result(); }
    };

    std::shared_ptr<Detail::TaskResult<T>> _state;
};

inline Task<> CompletedTask()
{
    return {};
}

namespace Detail {

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;

    // A member coroutine's promise is given the object first, then the arguments.
    template <class Self, class... Args>
        requires requires(Self& self) { self.weak_from_this(); }
    explicit PromiseBase(Self& self, Args&...) : _self(self.weak_from_this().lock())
    {}

    ~PromiseBase() { _scheduler.Withdraw(_ticket); }

    std::suspend_never initial_suspend() const { return {}; }
    auto final_suspend() const noexcept { return Finish{_state}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

protected:
    Task<T> Begin(std::coroutine_handle<> coroutine)
    {
        *_ticket = coroutine;
        return Task<T>(_state);
    }

    TaskResult<T>& State() { return *_state; }

private:
    // The frame goes before the waiters run, so they find everything that the coroutine held released.
    struct Finish : std::suspend_always {
        explicit Finish(std::shared_ptr<TaskState> finished) : state(std::move(finished)) {}

        void await_suspend(std::coroutine_handle<> coroutine) noexcept
        {
            const auto finished = std::move(state);
            coroutine.destroy();
            finished->Complete();
        }

        std::shared_ptr<TaskState> state;
    };

    std::shared_ptr<const void> _self;
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
    Scheduler& _scheduler = Runtime::Get<Scheduler>();
    Scheduler::Ticket _ticket = _scheduler.Enrol({});
};

template <class T>
struct Promise final : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;

    Task<T> get_return_object() { return this->Begin(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T value) { this->State().value.emplace(std::move(value)); }
};

template <>
struct Promise<void> final : PromiseBase<void> {
    using PromiseBase::PromiseBase;

    Task<> get_return_object() { return Begin(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_void() const {}
};

template <class T>
constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;

/// The first parameter is exempt, because a member's object looks just like a reference there.
template <class First = void, class... Rest>
constexpr bool OwnsParameters = (!IsBorrowed<Rest> && ...);

} // namespace Detail
} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> {
    static_assert(Engine::Detail::OwnsParameters<Parameters...>, "A coroutine takes its parameters by value");
    using promise_type = Engine::Detail::Promise<T>;
};
