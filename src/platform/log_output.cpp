/*
 * Connects the engine's log to spdlog, one logger for each destination. Each function builds a
 * sink, wraps it in a logger and registers a lambda that forwards lines to it. The lambda shares
 * ownership of the logger, which therefore lives as long as the registered lambda does. The file
 * variant also watches for write failures and reports changes of state on standard error.
 */
#include "platform/log_output.hpp"

#include "engine/core/log.hpp"

#include <fmt/core.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdio>
#include <utility>

namespace Platform {
namespace {

namespace Log = Engine::Log;

// Error leaves the switch for the last return, which also catches a value outside the enumeration.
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
    std::shared_ptr<spdlog::logger> logger;
    try {
        logger = std::make_shared<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, largestSize, 1));
    } catch (const spdlog::spdlog_ex& error) {
        // This goes to whatever sinks are already attached, so the warning is seen only if one was
        // added earlier.
        Log::Warning("The log is not being kept: {}", error.what());
        return {};
    }
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    // A full disk fails every line alike. The console says so once, and once more when a line gets through again; the
    // file cannot say either.
    struct Failure {
        bool isFailing = false;
        bool failedNow = false;
    };
    // Shared by the error handler and the sink lambda, which tell each other through it how the
    // last write went.
    const auto failure = std::make_shared<Failure>();
    logger->set_error_handler([failure, file](const std::string& message) {
        failure->failedNow = true;
        if (!std::exchange(failure->isFailing, true)) {
            fmt::print(stderr, "warning: The log file {} cannot be written, and its lines are lost until it can: {}\n",
                       file, message);
        }
    });
    return Log::AddSink([logger, failure, file](Log::Level level, std::string_view line) {
        // The handler runs inside the log call, so a flag still false afterwards means that this
        // line raised no error. With three failed lines and then a good one, the first prints the
        // warning, the next two print nothing, and the fourth prints the recovery.
        failure->failedNow = false;
        logger->log(LevelOf(level), spdlog::string_view_t(line));
        if (!failure->failedNow && std::exchange(failure->isFailing, false)) {
            fmt::print(stderr, "info: The log file {} is written again\n", file);
        }
    });
}

} // namespace Platform
