#pragma once

#include "engine/async/task_completion_source.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Engine {

enum class ContentStatus { Running, Succeeded, Failed };

/// A load of content that may take frames, as its caller sees it: how far it has come, and how it ended. A failure is
/// an outcome like any other and is never thrown at the caller. Copies name the same operation.
template <class T = void>
class ContentOperation final {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    /// One that is running; its source says how far it has come by `measure`, from 0 to 1.
    explicit ContentOperation(std::function<double()> measure = {}) : _state(std::make_shared<State>())
    {
        _state->measure = std::move(measure);
    }

    static ContentOperation Failed(std::string error)
    {
        ContentOperation operation;
        operation.Fail(std::move(error));
        return operation;
    }

    ContentStatus Status() const { return _state->status; }
    bool IsDone() const { return _state->status != ContentStatus::Running; }

    /// From 0 to 1; 1 once it has ended, either way.
    double Progress() const
    {
        if (IsDone()) {
            return 1;
        }
        return _state->measure ? std::clamp(_state->measure(), 0.0, 1.0) : 0.0;
    }

    /// Why it failed; empty otherwise.
    const std::string& Error() const { return _state->error; }

    /// Only for one that succeeded.
    const Value& Result() const
        requires(!std::is_void_v<T>)
    {
        if (_state->status != ContentStatus::Succeeded) {
            throw std::logic_error("The content operation has not succeeded: " + _state->error);
        }
        return *_state->value;
    }

    /// Ends when the operation does, whether it succeeded or not.
    Task<> Completion() const { return _state->done.GetTask(); }

    // For the source that runs the operation. The first word counts.
    void Succeed(Value value = {}) const
    {
        if (!IsDone()) {
            _state->value.emplace(std::move(value));
            End(ContentStatus::Succeeded);
        }
    }

    void Fail(std::string error) const
    {
        if (!IsDone()) {
            _state->error = std::move(error);
            End(ContentStatus::Failed);
        }
    }

private:
    struct State {
        ContentStatus status = ContentStatus::Running;
        std::function<double()> measure;
        std::string error;
        std::optional<Value> value;
        TaskCompletionSource<> done;
    };

    void End(ContentStatus status) const
    {
        const auto state = _state; // A waiter may let go of this handle.
        state->status = status;
        state->measure = nullptr;
        state->done.TrySetResult();
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
