/*
 * Holds the outcome of a pace run and reports it. NewRecord sets up the milestones, Reach stamps
 * them while the run goes on, and WriteCsv and PrintMilestones turn the filled record into a
 * sample table and a readable summary. Milestones are found by name, so callers must use the exact
 * names that NewRecord gives them.
 */
#include "pace/record.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <stdexcept>

namespace Pace {

using namespace std::chrono_literals;

bool Milestone::IsMet() const
{
    // An unreached milestone is not met, and reaching it exactly on the target still counts.
    return reached && (targetIsPlayed ? reached->played : reached->calendar) <= target;
}

Milestone& Record::Find(const std::string& name)
{
    const auto found = std::ranges::find(milestones, name, &Milestone::name);
    // An unknown name throws instead of adding a milestone, so a misspelt name cannot go
    // unnoticed.
    if (found == milestones.end()) {
        throw std::logic_error("no milestone " + name);
    }
    return *found;
}

void Record::Reach(const std::string& name, Moment at)
{
    Milestone& milestone = Find(name);
    // Only the first moment is kept, so reporting the same milestone again changes nothing.
    if (!milestone.reached) {
        milestone.reached = at;
    }
}

Record NewRecord()
{
    constexpr Engine::Seconds TwoWeeks = 14 * 24h;
    Record record;
    // The order here is the order of the printed table. The first three targets count play time by
    // default; the room targets switch to calendar time.
    record.milestones = {
        {.name = "first prop", .target = 30s},
        {.name = "first plot cleared", .target = 30min},
        {.name = "first room built", .target = 30min},
        {.name = "Smoke Room built", .target = TwoWeeks, .targetIsPlayed = false},
        {.name = "Greenhouse built", .target = TwoWeeks, .targetIsPlayed = false},
        {.name = "Gem Cave built", .target = TwoWeeks, .targetIsPlayed = false},
        {.name = "Star Loft built", .target = TwoWeeks, .targetIsPlayed = false},
    };
    return record;
}

std::string Duration(Engine::Seconds span)
{
    // The fraction of a second is cut, and below only the two largest units are shown, also cut
    // and not rounded: 7325 s gives "2 h 02 min" and drops the last 5 s.
    const auto seconds = static_cast<long long>(span.count());
    if (seconds < 60) {
        return fmt::format("{} s", seconds);
    }
    if (seconds < 3600) {
        return fmt::format("{} min {:02} s", seconds / 60, seconds % 60);
    }
    if (seconds < 86400) {
        return fmt::format("{} h {:02} min", seconds / 3600, seconds / 60 % 60);
    }
    return fmt::format("{} d {:02} h", seconds / 86400, seconds / 3600 % 24);
}

void WriteCsv(const Record& record, const std::string& path)
{
    std::ofstream file(path);
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    file << "played_s,calendar_s";
    for (const std::string& currency : Currencies) {
        file << ',' << currency << "_balance," << currency << "_income";
    }
    file << '\n';
    for (const Sample& sample : record.samples) {
        file << fmt::format("{:.0f},{:.0f}", sample.at.played.count(), sample.at.calendar.count());
        // Same order as in the header, which keeps the columns aligned. A sample that lacks one of
        // the currencies makes at() throw.
        for (const std::string& currency : Currencies) {
            file << fmt::format(",{:.6g},{:.6g}", sample.balances.at(currency), sample.incomes.at(currency));
        }
        file << '\n';
    }
    // Writes are buffered, so a failure such as a full disk may only show up when they are
    // flushed.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

void PrintMilestones(const Record& record, std::ostream& output)
{
    output << fmt::format("{:<20} {:>14} {:>14} {:>22}  {}\n", "milestone", "played", "calendar", "target", "");
    for (const Milestone& milestone : record.milestones) {
        const std::string target =
            fmt::format("{} {}", Duration(milestone.target), milestone.targetIsPlayed ? "played" : "calendar");
        if (milestone.reached) {
            output << fmt::format("{:<20} {:>14} {:>14} {:>22}  {}\n", milestone.name,
                                  Duration(milestone.reached->played), Duration(milestone.reached->calendar), target,
                                  milestone.IsMet() ? "met" : "MISSED");
        } else {
            output << fmt::format("{:<20} {:>14} {:>14} {:>22}  {}\n", milestone.name, "-", "-", target, "MISSED");
        }
    }
    for (const std::string& currency : Currencies) {
        const auto spent = record.spent.find(currency);
        // A currency that never paid for anything has no entry and counts as 0, which marks it as
        // a dead end.
        const double amount = spent == record.spent.end() ? 0 : spent->second;
        output << fmt::format("{:<20} spent {:.4g}{}\n", currency, amount, amount > 0 ? "" : "  DEAD END");
    }
}

} // namespace Pace
