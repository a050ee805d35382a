/*
 * Checks which button of a row is open at a given time and when the others follow. The clock is
 * passed in as an argument, so no game is booted and the tests don't depend on the day they run.
 */
#include "game/events/roadmap/roadmap_event_manager.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using namespace std::chrono;
using Engine::DateTime;

DateTime At(local_days day, minutes time)
{
    return DateTime::Unspecified(day + time);
}

// Takes the first turn, which is the open one; `buttons` must be above 0, as an empty row has no
// turns.
std::size_t OpenAt(DateTime now, int interval, std::size_t buttons)
{
    return RoadmapEventManager::Turns(now, interval, buttons).front().button;
}

constexpr local_days Day = local_days(year(2031) / 3 / 14);

TEST(EventRotationTest, TheTurnMovesAlongTheRowOnceAnInterval)
{
    const DateTime now = At(Day, 10h + 30min);
    const auto turns = RoadmapEventManager::Turns(now, 60, 3);
    ASSERT_EQ(turns.size(), 3U);
    const std::size_t open = turns[0].button;
    // The open button carries the time asked about, not the 10:00 start of its slot; the later
    // ones carry the starts of theirs.
    EXPECT_EQ(turns[0].opensAt, now);
    EXPECT_EQ(turns[1].button, (open + 1) % 3);
    EXPECT_EQ(turns[1].opensAt, At(Day, 11h));
    EXPECT_EQ(turns[2].button, (open + 2) % 3);
    EXPECT_EQ(turns[2].opensAt, At(Day, 12h));

    EXPECT_EQ(OpenAt(At(Day, 10h), 60, 3), open) << "a slot opens on its first moment";
    EXPECT_EQ(OpenAt(At(Day, 10h + 59min) + seconds(59), 60, 3), open);
    EXPECT_EQ(OpenAt(At(Day, 11h), 60, 3), (open + 1) % 3);
    // A clock set back gives the turn of the time it shows.
    EXPECT_EQ(OpenAt(At(Day, 9h), 60, 3), (open + 2) % 3);
}

// Slots run on across days instead of starting again at midnight. A row of 3 can't show this,
// since 24 slots are a whole number of rounds; a row of 5 can, as 24 % 5 is 4.
TEST(EventRotationTest, MidnightIsOnlyAnotherSlot)
{
    const std::size_t late = OpenAt(At(Day, 23h + 30min), 60, 3);
    const auto turns = RoadmapEventManager::Turns(At(Day, 23h + 30min), 60, 3);
    EXPECT_EQ(turns[1].opensAt, At(Day + days(1), 0min));
    EXPECT_EQ(OpenAt(At(Day + days(1), 0min), 60, 3), (late + 1) % 3);
    // A day of 24 slots moves a row of 5 on by 4.
    EXPECT_EQ(OpenAt(At(Day + days(1), 23h + 30min), 60, 5), (OpenAt(At(Day, 23h + 30min), 60, 5) + 4) % 5);
}

TEST(EventRotationTest, EdgesOfTheRowAndOfTheCalendar)
{
    const auto single = RoadmapEventManager::Turns(At(Day, 7h), 60, 1);
    ASSERT_EQ(single.size(), 1U);
    EXPECT_EQ(single[0].button, 0U);
    EXPECT_TRUE(RoadmapEventManager::Turns(At(Day, 7h), 60, 0).empty());

    EXPECT_EQ(OpenAt(DateTime(), 60, 3), 0U) << "the first moment of year 1 is slot 0";
    // A month-long interval, far past what 32 bits of minutes would hold in ticks.
    const auto monthly = RoadmapEventManager::Turns(At(Day, 0min), 60 * 24 * 30, 3);
    EXPECT_GT(monthly[2].opensAt, monthly[1].opensAt);
    // The second and third turns are compared because the first opens at the time asked about,
    // which may lie inside a slot.
    EXPECT_EQ(monthly[2].opensAt - monthly[1].opensAt, duration_cast<Engine::TimeSpan>(days(30)));
}

} // namespace
} // namespace Testing
