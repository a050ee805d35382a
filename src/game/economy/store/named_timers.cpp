/*
 * Keeps one timer per name and reports its end once the clock passes it. Load and Set queue
 * alarms, a per-frame check rings those that are due, and ReportEnd drops alarms whose timer has
 * been replaced.
 */
#include "game/economy/store/named_timers.hpp"

#include "engine/core/time/frame_loop.hpp"

#include <algorithm>
#include <limits>

namespace Quorbel::Rerudar {
namespace {

using Timers::TimerData;
using SavedTimers = tsl::ordered_map<std::string, TimerData>;

constexpr const char* SaveKey = "BUS_Timer";

// Clamps instead of wrapping: with a 32-bit int, 3,000,000,000 seconds become 2,147,483,647.
int WholeSeconds(std::chrono::seconds duration)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(duration.count(), Limits::min(), Limits::max()));
}

} // namespace

void NamedTimers::Load()
{
    const DateTime now = Time::Now();
    for (const auto& [key, saved] : _saveService->FastLoadEach<SavedTimers>(SaveKey).value_or(SavedTimers())) {
        const Timer timer = TimerHolder[key] = std::make_shared<TimerData>(saved);
        // A timer with under a second left, or already past its end, is switched off without an
        // Ended event. A 60 second timer loaded after 30 seconds gets an alarm; after 59.5 seconds
        // it does not.
        if (timer->EndTime() - now < 1s) {
            timer->IsActive = false;
        } else {
            _alarms.push_back({key, timer, timer->EndTime()});
        }
    }
    _watch = Engine::Runtime::Get<Engine::FrameLoop>().On(Engine::Phase::Tasks, [this] { RingDueAlarms(); });
}

void NamedTimers::Set(const std::string& key, DateTime startTime, std::chrono::seconds duration)
{
    const auto timer = std::make_shared<TimerData>(TimerData{startTime, WholeSeconds(duration), true});
    const Alarm alarm{key, timer, timer->EndTime()};
    // The end of a replaced timer must not be reported under its key.
    std::erase_if(_alarms, [&key](const Alarm& replaced) { return replaced.key == key; });
    TimerHolder[key] = timer;
    _started.Emit(key);
    if (alarm.due > Time::Now()) {
        _alarms.push_back(alarm);
    } else {
        timer->IsActive = false;
        ReportEnd(alarm);
    }
    Save();
}

std::shared_ptr<const TimerData> NamedTimers::Find(const std::string& key) const
{
    const auto found = TimerHolder.find(key);
    return found == TimerHolder.end() ? nullptr : found->second;
}

void NamedTimers::SkipAll()
{
    for (const auto& [key, timer] : TimerHolder) {
        timer->Duration = 0;
    }
    Save();
}

// Earliest first, and one at a time, because a listener may set timers.
void NamedTimers::RingDueAlarms()
{
    while (!_alarms.empty()) {
        const auto earliest = std::ranges::min_element(_alarms, {}, &Alarm::due);
        if (earliest->due > Time::Now()) {
            return;
        }
        // Taken out of the list before listeners run, since a listener that sets a timer changes
        // _alarms and would invalidate the iterator.
        const Alarm alarm = std::move(*earliest);
        _alarms.erase(earliest);
        ReportEnd(alarm);
    }
}

void NamedTimers::ReportEnd(const Alarm& alarm)
{
    // A Started listener may set the same key again before Set queues its own alarm; that older
    // alarm then fails this test and stays silent.
    if (Find(alarm.key) == alarm.timer) {
        _ended.Emit(alarm.key);
        alarm.timer->IsActive = false;
    }
}

void NamedTimers::Save() const
{
    SavedTimers saved;
    for (const auto& [key, timer] : TimerHolder) {
        saved.emplace(key, *timer);
    }
    _saveService->FastSave(SaveKey, saved);
}

} // namespace Quorbel::Rerudar
