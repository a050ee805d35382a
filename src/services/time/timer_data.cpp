/*
 * Works out the moments and spans that follow from a timer's fields, and renders both timer types
 * as one line of text. The snapshot's text is its own prefix followed by the stored part's, with
 * Mention turning an absent time into empty text.
 */
#include "services/time/timer_data.hpp"

#include "engine/serialization/json/time_text.hpp"

namespace Quorbel::TimeServices {
namespace {

using Engine::Json::FormatDateTime;
using Engine::Json::FormatTimeSpan;

std::string Mention(const char* lead, const std::optional<DateTime>& time)
{
    return time ? lead + FormatDateTime(*time) : "";
}

} // namespace

std::optional<TimeSpan> TimerSaveData::TimeLeft() const
{
    // With 12 s elapsed of a 10 s duration this gives -2 s; an endless timer gives no value, which
    // is not the same as zero.
    return Duration ? std::optional(*Duration - TimeElapsed) : std::nullopt;
}

std::string TimerSaveData::ToString() const
{
    return fmt::format("{} / {}. Elapsed {}. {}. Last time refreshed {}. {} {}", FormatTimeSpan(RefreshPeriod),
                       Duration ? FormatTimeSpan(*Duration) : "Eternal", FormatTimeSpan(TimeElapsed),
                       StoppedAt ? Mention("Stopped at ", StoppedAt) : "Active", Mention("", LastTimeRefreshed),
                       Mention("Previously activated at ", PreviouslyActivatedAt),
                       Mention("Deactivated at ", LastTimeDeactivated));
}

TimerData::TimerData(DateTime startTime, TimeSpan refreshPeriod, std::optional<TimeSpan> duration, bool persistent,
                     TimeSpan timeElapsed, std::optional<DateTime> stoppedAt)
    : TimerSaveData{.Duration = duration,
                    .TimeElapsed = timeElapsed,
                    .RefreshPeriod = refreshPeriod,
                    .StoppedAt = stoppedAt},
      Persistent(persistent),
      StartTime(startTime)
{}

std::optional<DateTime> TimerData::EndTime() const
{
    // Counts the whole duration from the start and leaves TimeElapsed out, so a 10 s timer started
    // at 12:00:00 ends at 12:00:10 however far it has run.
    return Duration ? std::optional(StartTime + *Duration) : std::nullopt;
}

std::string TimerData::ToString() const
{
    return fmt::format("{}: {} / {}", Persistent ? "(*)" : "", FormatDateTime(StartTime), TimerSaveData::ToString());
}

} // namespace Quorbel::TimeServices
