#pragma once

#include "framework/prelude.hpp"

namespace Brindlework {

/// Lets operations through one at a time, in the order they came. With nobody ahead there is no wait.
///
///     const auto turn = _turnstile.Join();
///     co_await turn.Wait();
///     ...
///     turn.End();
class Turnstile final {
public:
    /// A place in the line. One that is dropped without `End`, as by an exception, passes on in the next task phase.
    class [[nodiscard]] Turn final {
    public:
        Task<bool> Wait() const { return RanToEnd(_ahead); }

        /// The next in line goes on inside this call.
        void End() const { _done.TrySetResult(); }

    private:
        friend class Turnstile;

        Task<> _ahead;
        TaskCompletionSource<> _done;
    };

    Turn Join()
    {
        Turn turn;
        turn._ahead = std::exchange(_last, turn._done.GetTask());
        return turn;
    }

private:
    Task<> _last;
};

} // namespace Brindlework
