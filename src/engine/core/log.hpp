#pragma once

#include "engine/core/subscription.hpp"

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log belongs to the process rather than to an application, so it also takes what happens before one starts and
/// after it has ended. Lines go to every attached sink; with none they are dropped.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

Subscription AddSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
