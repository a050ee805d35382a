#pragma once

#include "engine/core/time/date_time.hpp"
#include "engine/core/time/duration.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pace {

/// The currencies, in the order in which the street brings them.
inline const std::vector<std::string> Currencies{"Coins", "DozOduzi", "SmokeCoins", "ShitBucks"};

/// A moment of the run: how long the game has been played, and how long since the first start.
struct Moment {
    Engine::Seconds played{0};
    Engine::Seconds calendar{0};
};

struct Sample {
    Moment at;
    std::map<std::string, double> balances;
    std::map<std::string, double> incomes;
};

struct Milestone {
    std::string name;
    /// What a player who buys sensibly should reach it within.
    Engine::Seconds target{0};
    /// Whether the target is counted in play time or in calendar time.
    bool targetIsPlayed = true;
    std::optional<Moment> reached;

    bool IsMet() const;
};

/// What a run went through, for the table, the CSV and the chart.
struct Record {
    std::vector<Milestone> milestones;
    std::vector<Sample> samples;
    /// What each currency has paid for, in the room or in the bank.
    std::map<std::string, double> spent;

    Milestone& Find(const std::string& name);
    void Reach(const std::string& name, Moment at);
};

/// The milestones that the pace is held to, none of them reached.
Record NewRecord();

/// "1 h 05 min", "2 d 03 h".
std::string Duration(Engine::Seconds span);

void WriteCsv(const Record& record, const std::string& path);
void PrintMilestones(const Record& record, std::ostream& output);

} // namespace Pace
