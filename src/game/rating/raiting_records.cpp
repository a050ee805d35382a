/*
 * Works out the record score from incomes, brings the saved records up to date, and turns a
 * board's answer into rows ready for display. CheckRecordsWith changes the records in place and
 * returns flags that tell the caller what to save; nothing here saves by itself. For a board,
 * CollectRows gathers the rows, LayOutRows sorts them and drops repeated names, and IsShown and
 * RankText decide what a row shows. No state is kept between calls.
 */
#include "game/rating/raiting_records.hpp"

#include "engine/core/stable_sort.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorbel::Rerudar {
namespace {

constexpr std::int64_t IntLimit = std::numeric_limits<int>::max();

// Truncated towards zero and held at the largest int, which a power of a large income passes.
std::int64_t Term(float income, float power)
{
    // Negated because every comparison with NaN is false, so a NaN income ends here too and never
    // reaches pow.
    if (!(income > 0.0F)) {
        return 0;
    }
    const float term = std::floor(std::pow(income, power));
    // The limit is tested before the cast, since casting an infinite or too large float to an
    // integer is undefined.
    return term >= static_cast<float>(IntLimit) ? IntLimit : static_cast<std::int64_t>(term);
}

int ToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, IntLimit));
}

// Midnight of the day before, on the same clock.
DateTime StartOfYesterday(DateTime now)
{
    // Going from local time to an instant takes the offset away: at an offset of +3 hours, local
    // midnight is 21:00 UTC of the day before.
    const auto yesterday = now.Day() - std::chrono::days(1);
    return DateTime::Local(Engine::Instant(yesterday.time_since_epoch() - now.Offset()), now.Offset());
}

} // namespace

RaitingData RaitingData::FromBoard(const Engine::LeaderboardScore& score, const std::string& localName)
{
    return {.ThisPlayer = score.playerName == localName,
            .Name = score.playerName,
            .Record = score.value,
            .Rank = score.rank,
            .IsFakeValue = false};
}

RaitingData RaitingData::Local(std::string name, std::int64_t record)
{
    return {.ThisPlayer = true, .Name = std::move(name), .Record = record, .Rank = 9999, .IsFakeValue = true};
}

int RecordScore(float dozOduzi, float coins, float shitBucks, float smokeCoins)
{
    // Four terms of at most IntLimit each fit easily in 64 bits, so the clamp can wait for the
    // sum. Incomes of 10000, 10000, 100 and 0 give 12 + 144 + 21 + 0 = 177.
    const std::int64_t sum =
        Term(dozOduzi, 0.27F) + Term(coins, 0.54F) + Term(shitBucks, 0.67F) + Term(smokeCoins, 0.67F);
    return ToInt(sum);
}

RecordChanges CheckRecordsWith(RaitingRecords& records, int score, DateTime now)
{
    RecordChanges changes;
    // A baseline made on the 10th is dated the 9th: later checks on the 10th count 1 day and keep
    // it, and one on the 11th counts 2 and replaces it.
    const auto days = records.Tomorrow ? (now.Day() - records.Tomorrow->ScoreDay.Day()).count() : 0;
    const bool isNewBaseline = !records.Tomorrow || days > 1;
    if (isNewBaseline) {
        records.Tomorrow = TomorrowScoreData{.ScoreDay = StartOfYesterday(now), .Score = records.Score};
        changes.Tomorrow = true;
    }
    // Right after a new baseline this is 0. With a baseline of 500 and a score of 620, the first
    // check leaves 0 and the next one that day gives 120.
    if (isNewBaseline || days == 1) {
        records.ScoreDaily = ToInt(std::int64_t{records.Score} - records.Tomorrow->Score);
        changes.ScoreDaily = true;
    }
    if (records.Score < score) {
        records.Score = score;
        changes.Score = true;
    }
    return changes;
}

std::vector<RaitingData> CollectRows(const Engine::LeaderboardScores& scores, bool isDaily,
                                     const std::string& localName, std::int64_t localRecord,
                                     std::chrono::local_days today)
{
    std::vector<RaitingData> rows;
    if (scores.error) {
        return rows;
    }
    for (const auto& score : scores.top) {
        rows.push_back(RaitingData::FromBoard(score, localName));
    }
    // Asked before the local row is added below, which would otherwise count as listed.
    const bool isListed = std::ranges::any_of(rows, &RaitingData::ThisPlayer);
    if (!scores.local) {
        rows.push_back(RaitingData::Local(localName, localRecord));
        Log::Info("Add Fake player score in rating");
    } else if (!isListed && (!isDaily || scores.local->lastReported.Day() == today)) {
        rows.push_back(RaitingData::FromBoard(*scores.local, localName));
    }
    return rows;
}

bool IsShown(const RaitingData& row, bool isFakeArrive)
{
    return row.Record != 0 || isFakeArrive;
}

std::vector<RaitingData> LayOutRows(std::vector<RaitingData> rows)
{
    // The complement orders the other way round without the overflow of a negation.
    Engine::StableSortBy(rows, [](const RaitingData& row) { return ~row.Record; });
    const bool hasLocalRow = std::ranges::any_of(rows, &RaitingData::IsFakeValue);

    // A shown row gives way to any other of its name, shown or not; of several shown ones only the last stays.
    std::vector<bool> givesWay(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Clearing the name of a row that gives way hides it from the rows after it, which is how
        // the last one stays: of two shown rows named A, the first finds the second, but the
        // second finds none.
        const bool isRepeated = std::ranges::any_of(
            rows, [&](const RaitingData& other) { return &other != &rows[i] && other.Name == rows[i].Name; });
        givesWay[i] = IsShown(rows[i], hasLocalRow) && isRepeated;
        if (givesWay[i]) {
            rows[i].Name.clear();
        }
    }
    // A second pass, because the first compares names across all rows and a row moved out early
    // would have lost its own.
    std::vector<RaitingData> laidOut;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!givesWay[i]) {
            laidOut.push_back(std::move(rows[i]));
        }
    }
    return laidOut;
}

std::string RankText(const RaitingData& row, std::size_t place, bool isFakeArrive)
{
    // A board rank of 7 at place 2 reads "7" without a local row and "3" beside one.
    const std::int64_t rank = isFakeArrive || row.Rank == -1 ? static_cast<std::int64_t>(place) + 1 : row.Rank;
    return std::to_string(rank);
}

} // namespace Quorbel::Rerudar
