/*
 * Writes analytics events to a local file, one line each. LogEvent builds the line, lets
 * MakeRoomFor set a full file aside, and then appends; uncaught exceptions take the same path as
 * events named "fatal_error". Failures on that path end in LogEvent as a log line and do not reach
 * the caller.
 */
#include "platform/storage/file_analytics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/unhandled.hpp"
#include "engine/ports/clock.hpp"
#include "engine/serialization/json/json.hpp"

#include <filesystem>
#include <fstream>
#include <utility>

namespace Platform {

using namespace Engine;

namespace {

std::string LineOf(const AnalyticsEvent& event, Instant time)
{
    Json::Writer writer;
    writer.BeginObject();
    writer.Key("time");
    writer.String(Json::FormatDateTime(DateTime::Utc(time)));
    writer.Key("event");
    writer.String(event.name);
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& [name, parameter] : event.parameters) {
        writer.Key(name);
        // A parameter is a variant, and the visit picks the Json::Write overload for the type it
        // holds.
        std::visit([&writer](const auto& value) { Json::Write(writer, value); }, parameter);
    }
    writer.EndObject();
    writer.EndObject();
    return std::move(writer).Take() + '\n';
}

} // namespace

FileAnalytics::FileAnalytics(std::string file, std::shared_ptr<IClock> clock, std::uintmax_t largestSize)
    : _file(std::move(file)), _clock(std::move(clock)), _largestSize(largestSize)
{}

Task<std::optional<std::string>> FileAnalytics::CheckAndFixDependencies()
{
    // Opening for appending creates a missing file and leaves an existing one as it is.
    if (!std::ofstream(_file, std::ios::app)) {
        co_return _file + " cannot be written";
    }
    co_return std::nullopt;
}

void FileAnalytics::ReportUncaughtExceptionsAsFatal()
{
    _uncaught = OnUnhandled([this](const std::string& message) { LogEvent({"fatal_error", {{"message", message}}}); });
}

void FileAnalytics::LogEvent(const AnalyticsEvent& event)
{
    try {
        const std::string line = LineOf(event, _clock->Now());
        // The renaming must come before the file is opened, or the line would go into the old
        // file.
        MakeRoomFor(line.size());
        // Without the flush a failed write could go unnoticed, as the stream's state is tested
        // before its buffer is emptied.
        if (!(std::ofstream(_file, std::ios::app) << line << std::flush)) {
            throw std::runtime_error(_file + " cannot be written");
        }
        if (std::exchange(_isFailing, false)) {
            Log::Info("Analytics events are written again");
        }
    } catch (const std::exception& error) {
        // On a full disk every event fails alike, and one line says as much as a line for each.
        if (!std::exchange(_isFailing, true)) {
            Log::Warning("The analytics event '{}' was dropped, and so are the next ones until one can be written: {}",
                         event.name, error.what());
        }
    }
}

void FileAnalytics::MakeRoomFor(std::size_t bytes) const
{
    // With a limit of 524288, a file of 524200 bytes and a line of 100 is renamed, while one that
    // reaches the limit exactly is kept. A line longer than the limit is still written whole.
    if (std::filesystem::exists(_file) && std::filesystem::file_size(_file) + bytes > _largestSize) {
        std::filesystem::rename(_file, _file + ".old");
    }
}

} // namespace Platform
