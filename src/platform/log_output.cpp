#include "platform/log_output.hpp"

#include "engine/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Platform {
namespace {

namespace Log = Engine::Log;

spdlog::level::level_enum LevelOf(Log::Level level)
{
    switch (level) {
    case Log::Level::Info:
        return spdlog::level::info;
    case Log::Level::Warning:
        return spdlog::level::warn;
    case Log::Level::Error:
        break;
    }
    return spdlog::level::err;
}

Engine::Subscription Attach(spdlog::sink_ptr sink, const std::string& pattern)
{
    const auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
    logger->set_pattern(pattern);
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
    return Log::AddSink([logger](Log::Level level, std::string_view line) {
        logger->log(LevelOf(level), spdlog::string_view_t(line));
    });
}

} // namespace

Engine::Subscription LogToStandardError()
{
    return Attach(std::make_shared<spdlog::sinks::stderr_sink_st>(), "%l: %v");
}

Engine::Subscription LogToFile(const std::string& file, std::size_t largestSize)
{
    try {
        return Attach(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, largestSize, 1),
                      "%Y-%m-%d %T.%e %l: %v");
    } catch (const spdlog::spdlog_ex& error) {
        Log::Warning("The log is not being kept: {}", error.what());
        return {};
    }
}

} // namespace Platform
