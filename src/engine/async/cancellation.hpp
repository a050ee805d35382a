#pragma once

#include "engine/core/subscription.hpp"

#include <functional>
#include <memory>

namespace Engine {

/// Tells an operation that it is no longer wanted. The default token never does.
class CancellationToken final {
public:
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls back inside the cancellation; at once when that has already happened.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;

    struct State;
    std::shared_ptr<State> _state;
};

/// Hands out tokens and cancels them. Destroying or replacing a source does not cancel it.
class CancellationTokenSource final {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) = default;

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }

    /// Whatever waits on a token resumes inside this call.
    void Cancel();

    /// Cancels the tokens given out so far and returns a fresh one, for operations that replace one another.
    CancellationToken Restart();

private:
    CancellationToken _token;
};

} // namespace Engine
