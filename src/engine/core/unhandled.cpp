/*
 * The last stop for exceptions without another handler: a guarded callback's exception is caught
 * and reported, and the report drops cancellations, then logs the message before it passes it to
 * the listeners.
 */
#include "engine/core/unhandled.hpp"

#include "engine/core/listener_list.hpp"
#include "engine/core/log.hpp"

namespace Engine {
namespace {

auto& Listeners()
{
    // Built on first use, so that subscribing works even while other statics are being
    // initialized.
    static ListenerList<std::function<void(const std::string&)>> listeners;
    return listeners;
}

// Rethrowing reveals the type behind the pointer, which must not be null.
bool IsCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ReportUnhandled(const std::exception_ptr& error)
{
    if (IsCancellation(error)) {
        return;
    }
    const std::string message = MessageOf(error);
    Log::Error("Unhandled exception: {}", message);
    Listeners().Notify(message);
}

Subscription OnUnhandled(std::function<void(const std::string&)> listener)
{
    return Listeners().Add(std::move(listener));
}

void Guarded(FunctionRef<void()> callback)
{
    try {
        callback();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

} // namespace Engine
