#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/subscription.hpp"

#include <exception>
#include <functional>
#include <string>

namespace Engine {

/// Ends an operation that is no longer wanted. It is not a fault: nobody has to catch it, and it is never reported.
class OperationCanceled final : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled"; }
};

std::string MessageOf(const std::exception_ptr& error);

/// Logs an exception that has nobody left to catch it. The game goes on; tests listen and fail.
void ReportUnhandled(const std::exception_ptr& error);
Subscription OnUnhandled(std::function<void(const std::string& message)> listener);

/// Runs a callback and reports what it throws instead of passing it on.
void Guarded(FunctionRef<void()> callback);

} // namespace Engine
