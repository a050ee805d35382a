/*
 * Checks a zoomer that scales a room down until its markers come into view. The scene text holds
 * one marker inside the room and one outside; the tests swap the list of markers in that text,
 * then wake the zoomer and watch the scale over time.
 */
#include "game/game_test.hpp"
#include "game/shell/debug/test_new_zoomer.hpp"

namespace Testing {
namespace {

using TestNewZoomerTest = GameTest;

// The marker sits 2000 units right of the centre of what is scaled, so it comes into view below a scale of 0.27.
constexpr std::string_view Room = R"([
    {name: Zoomer, active: false, TestNewZoomer: {_targetRootScaler: Room, _renderers: [Marker],
                                                  _spriteMarkerTemplate: prefabs/kit/icon}},
    {name: Room, children: [{name: Marker, rect: {position: [2000, 0], size: 40}, Image: {}}]},
    {name: Far, rect: {position: [5000, 0], size: 40}, Image: {}}])";

TEST_F(TestNewZoomerTest, ShrinksTheRoomUntilEveryMarkerIsInView)
{
    LoadScene(Room);
    Object("Zoomer").SetActive(true);
    RunFor(2s);
    const float scale = Object("Room").Transform().Scale().x;
    // Half of a 1080 wide screen is 540, and 540 / 2000 is 0.27.
    EXPECT_LT(scale, 0.27F);
    EXPECT_GT(scale, 0.1F);
    EXPECT_LT(BoundsOf("Marker").position.x, 1080);
    RunFor(2s);
    EXPECT_EQ(Object("Room").Transform().Scale().x, scale);
}

TEST_F(TestNewZoomerTest, GivesUpOnAMarkerThatCanNeverBeSeen)
{
    // Far is not a child of Room, so no scale of the room can move it into view.
    LoadScene(std::string(Room).replace(Room.find("[Marker]"), 8, "[Far]"));
    Object("Zoomer").SetActive(true);
    RunFor(60s);
    const float scale = Get<TestNewZoomer>("Zoomer").StartScale;
    RunFor(60s);
    // The value no longer changes during the second minute, so the search has ended.
    EXPECT_EQ(Get<TestNewZoomer>("Zoomer").StartScale, scale);
}

TEST_F(TestNewZoomerTest, DoesNothingWithoutMarkers)
{
    LoadScene(std::string(Room).replace(Room.find("[Marker]"), 8, "[]"));
    Object("Zoomer").SetActive(true);
    RunFor(1s);
    EXPECT_EQ(Object("Room").Transform().Scale().x, 1);
    EXPECT_EQ(Get<TestNewZoomer>("Zoomer").StartScale, 2);
}

} // namespace
} // namespace Testing
