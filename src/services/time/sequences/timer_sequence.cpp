/*
 * Builds sequences, works out when the current timer began and checks whether a stored sequence
 * can run. No timer's start is kept: it is summed as StartTime plus the durations before it, so
 * CurrentStart and EndsWithinCalendar both walk the list from the front. A timer without a
 * duration is endless and ends either walk.
 */
#include "services/time/sequences/timer_sequence.hpp"

#include "engine/serialization/json/time_text.hpp"

#include <algorithm>

namespace Quorbel::TimeServices {
namespace {

// Stands for the start of a timer placed after an endless one, which no clock reading should
// reach.
constexpr DateTime Never = DateTime::Utc(std::chrono::sys_days(std::chrono::year(9999) / 12 / 31));

} // namespace

TimerSequence TimerSequence::Single(std::string timerId, DateTime startTime, TimeSpan refreshPeriod,
                                    std::optional<TimeSpan> duration, bool persistent)
{
    return {std::move(timerId), startTime, {{.Duration = duration, .RefreshPeriod = refreshPeriod}}, 0, persistent};
}

DateTime TimerSequence::CurrentStart() const
{
    DateTime start = StartTime;
    // With durations of 10s, 20s and 30s, a finished sequence has CurrentTimer 3. Clamp makes that
    // 2, so the result is StartTime plus 30s, the start of the last timer.
    for (std::size_t index = 0; index < Clamp(CurrentTimer); ++index) {
        const std::optional<TimeSpan>& duration = Timers[index].Duration;
        if (!duration) {
            return Never;
        }
        start = start + *duration;
    }
    return start;
}

TimerData TimerSequence::GetTimerData(const TimerSaveData& record, DateTime startTime) const
{
    return {startTime, record.RefreshPeriod, record.Duration, Persistent, record.TimeElapsed, record.StoppedAt};
}

std::optional<int> TimerSequence::FindTimerWithoutPeriod() const
{
    const auto found = std::ranges::find_if(Timers, [](const auto& timer) { return timer.RefreshPeriod <= 0s; });
    return found == Timers.end() ? std::nullopt : std::optional(static_cast<int>(found - Timers.begin()));
}

bool TimerSequence::EndsWithinCalendar() const
{
    DateTime end = StartTime;
    for (const TimerSaveData& timer : Timers) {
        if (!timer.Duration) {
            break;
        }
        // The sum stops at either end of the calendar, and so falls short of a span that would leave it.
        const DateTime next = end + *timer.Duration;
        // With one hour left in the calendar and a duration of two, the difference is one hour and
        // the check fails.
        if (next - end != *timer.Duration) {
            return false;
        }
        end = next;
    }
    return true;
}

std::string TimerSequence::ToString() const
{
    std::string text = fmt::format("{} from {}", Id, Engine::Json::FormatDateTime(StartTime));
    for (const TimerSaveData& timer : Timers) {
        text += fmt::format(" [{}]", timer.ToString());
    }
    return text;
}

// An empty list gives 0, so TimerAt needs at least one timer.
std::size_t TimerSequence::Clamp(int index) const
{
    return static_cast<std::size_t>(std::max(0, std::min(index, Count() - 1)));
}

} // namespace Quorbel::TimeServices
