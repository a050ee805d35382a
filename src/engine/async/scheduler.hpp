#pragma once

#include "engine/core/subscription.hpp"

#include <coroutine>
#include <functional>
#include <list>
#include <vector>

namespace Engine {

/// Owns every unfinished coroutine, so that shutting down frees those still waiting, and runs work that was put off
/// until the next task phase.
class Scheduler final {
public:
    using Ticket = std::list<std::coroutine_handle<>>::iterator;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    void Post(std::function<void()> work);

    Ticket Enrol(std::coroutine_handle<> coroutine);
    void Withdraw(Ticket ticket);
    std::size_t TaskCount() const { return _coroutines.size(); }

    /// Destroys the waiting coroutines without resuming them. None may be running.
    void DropAll();

private:
    void RunPosted();

    std::list<std::coroutine_handle<>> _coroutines;
    std::vector<std::function<void()>> _posted;
    Subscription _taskPhase;
};

} // namespace Engine
