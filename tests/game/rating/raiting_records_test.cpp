/*
 * Checks the rating's score formula, its daily baseline and the rows of its boards on hand-made
 * values, without booting a game. The daily test carries one record through a chain of checks at
 * chosen moments, so the order of those checks matters. The board tests build small score lists,
 * gather or lay out rows from them, and compare the rows or the lines a view would show.
 */
#include "game/rating/raiting_records.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using namespace std::chrono;
using Engine::DateTime;
using Engine::LeaderboardScore;
using Engine::LeaderboardScores;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr int IntLimit = std::numeric_limits<int>::max();

// Half past ten in the evening, two hours east of UTC.
DateTime Evening(year_month_day day)
{
    // The sum is 20:30 in UTC, which the offset turns into 22:30 local time. One hour later is
    // still the same local day, but two hours later is 00:30 on the next, while UTC has only
    // reached 22:30.
    return DateTime::Local(sys_days(day) + hours(20) + minutes(30), hours(2));
}

TEST(RaitingRecordsTest, TheScoreGrowsSlowerThanTheIncomesAndStopsAtTheLargestInt)
{
    // The four parts add up: four ones give 4, and a lone 1e4 gives 10^1.08, about 12.02, so 12.
    // Negative and NaN incomes count as nothing, and a sum too large for an int ends at IntLimit.
    const std::tuple<float, float, float, float, int> cases[] = {
        {1, 1, 1, 1, 4},
        {0, 0, 0, 0, 0},
        {1e4F, 0, 0, 0, 12}, // 10^(4 * 0.27), cut
        {0, 100, 0, 0, 12},  // 10^(2 * 0.54), cut
        {-50, Nan, -1e30F, 0, 0},
        {1e30F, 1e30F, 1e30F, 1e30F, IntLimit},
        {0, 0, std::numeric_limits<float>::infinity(), 1, IntLimit},
    };
    for (const auto& [m, c, s, k, score] : cases) {
        EXPECT_EQ(RecordScore(m, c, s, k), score) << m << " " << c << " " << s << " " << k;
    }
}

TEST(RaitingRecordsTest, TheDailyScoreCountsFromABaselineMadeOnTheFirstCheckOfADay)
{
    RaitingRecords records;
    const auto first = Evening(2030y / March / 9);
    // The baseline takes the record from before the check, here 0, so the 10 passed in does not
    // enter it. It is dated the day before.
    EXPECT_TRUE(CheckRecordsWith(records, 10, first).Tomorrow);
    ASSERT_TRUE(records.Tomorrow);
    EXPECT_EQ(records.Tomorrow->ScoreDay.Reading(), local_days(2030y / March / 8));
    EXPECT_EQ(records.Tomorrow->Score, 0);
    EXPECT_EQ(records.ScoreDaily, 0);
    EXPECT_EQ(records.Score, 10);

    // The same day: the record that stood before the check counts, and the new one from the next check.
    const RecordChanges later = CheckRecordsWith(records, 25, first + hours(1));
    EXPECT_FALSE(later.Tomorrow);
    // The daily score is the earlier record less the baseline: 10 - 0 now, 25 - 0 on the next
    // check. The lower 5 does not pull the record down.
    EXPECT_EQ(records.ScoreDaily, 10);
    CheckRecordsWith(records, 5, first + hours(1));
    EXPECT_EQ(records.ScoreDaily, 25);
    EXPECT_EQ(records.Score, 25);

    // Just past midnight is another day, and a new baseline.
    CheckRecordsWith(records, 5, first + hours(2));
    EXPECT_EQ(records.Tomorrow->ScoreDay.Reading(), local_days(2030y / March / 9));
    EXPECT_EQ(records.Tomorrow->Score, 25);
    EXPECT_EQ(records.ScoreDaily, 0);

    // A clock put back leaves the day as it was.
    CheckRecordsWith(records, 40, first + hours(1));
    // The record is now 40 and the baseline 25, yet the difference of 15 is not counted while the
    // clock reads earlier than the baseline's day.
    const RecordChanges back = CheckRecordsWith(records, 40, Evening(2030y / February / 1));
    EXPECT_FALSE(back.Tomorrow || back.ScoreDaily);
    EXPECT_EQ(records.ScoreDaily, 0);
    EXPECT_EQ(records.Score, 40);
}

TEST(RaitingRecordsTest, ADamagedBaselineCannotMakeTheDailyScoreNegativeOrOverflow)
{
    const auto now = Evening(2030y / March / 9);
    // A baseline dated yesterday is today's, so the check keeps it. 0 - IntLimit is raised to 0,
    // and further down IntLimit less the smallest int, which no int can hold, is cut to IntLimit.
    RaitingRecords records{.Score = 0, .Tomorrow = TomorrowScoreData{.ScoreDay = now - days(1), .Score = IntLimit}};
    CheckRecordsWith(records, 0, now);
    EXPECT_EQ(records.ScoreDaily, 0);
    records = {.Score = IntLimit,
               .Tomorrow = TomorrowScoreData{.ScoreDay = now - days(1), .Score = std::numeric_limits<int>::min()}};
    CheckRecordsWith(records, 0, now);
    EXPECT_EQ(records.ScoreDaily, IntLimit);
}

LeaderboardScore Score(std::string name, std::int64_t value, std::int64_t rank, DateTime reported = {})
{
    return {.playerName = std::move(name), .value = value, .rank = rank, .lastReported = reported};
}

TEST(RaitingRecordsTest, ThePlayerJoinsABoardThatDoesNotListThem)
{
    const year_month_day day = 2030y / March / 9;
    const local_days today(day);
    const LeaderboardScores listed{.top = {Score("Ona", 90, 1), Score("Me", 40, 2)}, .local = Score("Me", 40, 2)};
    const LeaderboardScores unlisted{.top = {Score("Ona", 90, 1)}, .local = Score("Me", 3, 57, Evening(day))};
    LeaderboardScores lastMonth = unlisted;
    // The day of the month equals today's, so comparing that number alone would take this report
    // for a current one.
    lastMonth.local->lastReported = Evening(2030y / February / 9);
    const LeaderboardScores unknown{.top = {Score("Ona", 90, 1)}};
    const LeaderboardScores failed{.top = {Score("Ona", 90, 1)}, .error = "refused"};

    const auto row = [](std::string name, std::int64_t record, std::int64_t rank, bool isPlayer, bool isLocal) {
        return RaitingData{
            .ThisPlayer = isPlayer, .Name = std::move(name), .Record = record, .Rank = rank, .IsFakeValue = isLocal};
    };
    const RaitingData ona = row("Ona", 90, 1, false, false);
    const std::tuple<const LeaderboardScores*, bool, std::vector<RaitingData>> cases[] = {
        {&listed, false, {ona, row("Me", 40, 2, true, false)}},
        {&unlisted, false, {ona, row("Me", 3, 57, true, false)}},
        {&unlisted, true, {ona, row("Me", 3, 57, true, false)}},
        {&lastMonth, false, {ona, row("Me", 3, 57, true, false)}},
        {&lastMonth, true, {ona}},
        {&unknown, true, {ona, row("Me", 7, 9999, true, true)}},
        {&failed, false, {}},
    };
    // A player already in the top is not added twice. A daily board drops a player last reported
    // on another day, while one with no standing gets a local row from the given score of 7. An
    // error gives no rows, even with a filled top.
    for (const auto& [scores, isDaily, rows] : cases) {
        EXPECT_EQ(CollectRows(*scores, isDaily, "Me", 7, today), rows);
    }
}

/// The rows that a board's views show, each with its rank.
std::vector<std::string> Lines(const std::vector<RaitingData>& rows)
{
    const bool hasLocalRow = std::ranges::any_of(rows, &RaitingData::IsFakeValue);
    std::vector<std::string> lines;
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (IsShown(rows[place], hasLocalRow)) {
            lines.push_back(fmt::format("{} {} {}", RankText(rows[place], place, hasLocalRow), rows[place].Name,
                                        rows[place].Record));
        }
    }
    return lines;
}

// Of two rows with one name the first given stands, so Ona keeps 0 and her 20 is dropped. Ivo's
// rank of -1 is not printed: his index of 2 is shown as place 3.
TEST(RaitingRecordsTest, RowsAreSortedWithOneForEachNameAndRankedByPlaceBesideALocalRow)
{
    using testing::ElementsAre;
    const auto board = [](std::string name, std::int64_t record, std::int64_t rank) {
        return RaitingData::FromBoard(Score(std::move(name), record, rank), "Me");
    };
    EXPECT_THAT(Lines(LayOutRows({board("Ona", 0, 4), board("Kai", 50, 2), board("Ona", 20, 3), board("Rin", 0, 5),
                                  board("Tam", 80, 1), RaitingData::Local("Me", 0)})),
                ElementsAre("1 Tam 80", "2 Kai 50", "3 Ona 0", "4 Rin 0", "5 Me 0"));

    // Without a local row, rows of no score hide but keep their places, and the board's ranks stand.
    EXPECT_THAT(Lines(LayOutRows({board("Tam", 80, 1), board("Rin", 0, 5), board("Kai", 50, 2), board("Ivo", 30, -1)})),
                ElementsAre("1 Tam 80", "2 Kai 50", "3 Ivo 30"));
    EXPECT_THAT(Lines(LayOutRows({board("Rin", 0, 5)})), testing::IsEmpty());
}

} // namespace
} // namespace Testing
