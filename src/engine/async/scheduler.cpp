/*
 * Lists unfinished coroutines for teardown and runs posted work in the Tasks phase.
 */
#include "engine/async/scheduler.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/core/unhandled.hpp"

namespace Engine {

Scheduler::Scheduler() : _taskPhase(Runtime::Get<FrameLoop>().On(Phase::Tasks, [this] { RunPosted(); })) {}

Scheduler::~Scheduler()
{
    DropAll();
}

void Scheduler::Post(std::function<void()> work)
{
    _posted.push_back(std::move(work));
}

Scheduler::Ticket Scheduler::Enrol(std::coroutine_handle<> coroutine)
{
    return _coroutines.insert(_coroutines.end(), coroutine);
}

void Scheduler::Withdraw(Ticket ticket)
{
    _coroutines.erase(ticket);
}

void Scheduler::DropAll()
{
    // Newest first, as a stack unwinds: a coroutine may borrow from the one that started it.
    while (!_coroutines.empty()) {
        // Destroying the frame destroys its promise, which withdraws the ticket; that removal is
        // what ends the loop.
        const auto newest = _coroutines.back();
        newest.destroy();
    }
    // Emptied last, since destroying coroutines can abandon tasks and so post more work.
    const auto dropped = std::exchange(_posted, {});
}

void Scheduler::RunPosted()
{
    // The queue is swapped out first, so work posted meanwhile waits for the next phase.
    for (const auto& work : std::exchange(_posted, {})) {
        Guarded(work);
    }
}

} // namespace Engine
