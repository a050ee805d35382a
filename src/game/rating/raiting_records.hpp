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

/// One row as it is shown.
struct ShownRow {
    RaitingData Data;
    std::string RankText;
};

/// What the board's view shows, in order: the best first, one row for each name (the last of them), and rows of no
/// score only beside a local row. Where a local row is among them every rank is the place in the list, since the
/// board's ranks would not agree with the local one.
std::vector<ShownRow> LayOutRows(std::vector<RaitingData> rows);

} // namespace Quorbel::Rerudar
