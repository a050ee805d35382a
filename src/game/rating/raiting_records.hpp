#pragma once

#include "engine/ports/game_services.hpp"
#include "framework/prelude.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// One row of a board.
struct RaitingData {
    bool ThisPlayer = false;
    std::string Name;
    std::int64_t Record = 0;
    std::int64_t Rank = 0;
    /// Made here rather than read from the board.
    bool IsFakeValue = false;

    static RaitingData FromBoard(const Engine::LeaderboardScore& score, const std::string& localName);
    static RaitingData Local(std::string name, std::int64_t record);

    bool operator==(const RaitingData&) const = default;
};

/// The baseline of the daily score: the record as it stood on a day, dated the day before.
struct TomorrowScoreData {
    DateTime ScoreDay;
    int Score = 0;

    ENGINE_FIELDS(TomorrowScoreData, (), ScoreDay, Score)
};

/// The score that the incomes per second of the four currencies are worth. Each term grows slower than its income, so
/// that no one currency decides the board; a negative or undefined income counts as none, and the sum stops at the
/// largest int.
int RecordScore(float dozOduzi, float coins, float shitBucks, float smokeCoins);

/// The records as they are saved.
struct RaitingRecords {
    int Score = 0;
    int ScoreDaily = 0;
    std::optional<TomorrowScoreData> Tomorrow;
};

/// What a record check changes, and so must save.
struct RecordChanges {
    bool Score = false;
    bool ScoreDaily = false;
    bool Tomorrow = false;
};

/// Brings the records up to `score` on the day of `now`. A baseline is made on the first check and on the first check
/// of each day after the next; the daily score is the record less the baseline, and counts a new record from the next
/// check on. A clock that went back changes nothing of the day.
RecordChanges CheckRecordsWith(RaitingRecords& records, int score, DateTime now);

/// The rows of a board as it answered, with the local player's own row where the board has not listed it.
std::vector<RaitingData> CollectRows(const Engine::LeaderboardScores& scores, bool isDaily,
                                     const std::string& localName, std::int64_t localRecord,
                                     std::chrono::local_days today);

/// The rows of a board in the order of its views: the best first, and one row for each name, the last of them. A row
/// of no score stays, to be hidden but keep its place, unless it is the one of its name that gives way.
std::vector<RaitingData> LayOutRows(std::vector<RaitingData> rows);

/// Whether a row's view shows: a row of no score shows only beside a local row.
bool IsShown(const RaitingData& row, bool isFakeArrive);

/// The rank that a row's view shows at its place among its board's views, counted from 0. Beside a local row every
/// rank is the place, since the board's ranks would not agree with the local one; a board's rank of -1 is the place
/// too.
std::string RankText(const RaitingData& row, std::size_t place, bool isFakeArrive);

} // namespace Quorbel::Rerudar
