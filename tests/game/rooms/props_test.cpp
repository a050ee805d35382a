/*
 * Checks how a prop picks and shows its grade for a level, and how far a room zooms out to bring
 * markers into view. The grade tests share one stool with three grades; the zoom test reuses one
 * scene for all its cases.
 */
#include "game/game_test.hpp"
#include "game/rooms/props/prop_view.hpp"
#include "game/rooms/props/room_zoom.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;

class PropsTest : public GameTest {
protected:
    PropView& LoadStool()
    {
        LoadScene(R"(
- name: Stool
  PropView:
    Key: Stool
    StartGrade: 1
    Grades: [{Name: korrik_stool_1, Obj: "Legs*"}, {Name: korrik_stool_2, Obj: Seat}, {Name: korrik_stool_3, Obj: Throne}]
  children:
    - {name: "Legs*", Image: {_sprite: korrik_early/stool_1}}
    - {name: Seat, Image: {_sprite: korrik/stool_2}}
    - {name: Throne, Image: {_sprite: korrik/stool_3}})");
        return Get<PropView>("Stool");
    }
};

TEST_F(PropsTest, EachGradeLastsItsLevelsAndTheLastForEver)
{
    const PropView& stool = LoadStool();
    // With ten levels to a grade, levels 1 to 10 give grade 1 and 11 to 20 grade 2; levels of 0
    // and below fall to the first, and 999 stays at the last.
    for (const auto [level, grade] : {std::pair(-30, 1), {0, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {999, 3}}) {
        EXPECT_EQ(stool.GetCurrentGrade(level, 10).GradeNumber, grade) << level;
    }
    EXPECT_EQ(stool.GetCurrentGrade(11, 10).Sprite.Address(), "korrik/stool_2");
}

TEST_F(PropsTest, AStarredGradeStaysUnderTheHigherOnes)
{
    LoadStool().SeetGradeStetes(3);
    // The star in the object's name keeps it shown beneath grade 3, while Seat, without one, is
    // hidden.
    EXPECT_TRUE(Object("Legs*").IsActiveSelf());
    EXPECT_FALSE(Object("Seat").IsActiveSelf());
    EXPECT_TRUE(Object("Throne").IsActiveSelf());
}

TEST_F(PropsTest, TheZoomEndsWhenItsMarkersShowOrAreOutOfReach)
{
    struct Case {
        const char* what;
        float markerX;
        bool isPropShown;
        Seconds frameTime;
        float endScale;
    };
    LoadScene("[{name: Room, children: [{name: Prop, children: [{name: Marker}]}]}]");
    for (const auto& [what, markerX, isPropShown, frameTime, endScale] : {
             Case{"in view", 500, true, FrameTime, 1},
             Case{"just outside", -600, true, FrameTime, 0.895F},
             Case{"not bought yet", 600, false, FrameTime, 1},
             Case{"far away", 1e6F, true, FrameTime, RoomZoom::SmallestScale},
             Case{"a stall uses the step up", 600, true, 10s, 0.99F},
         }) {
        // Scale, prop and marker are set afresh, since the last case left the room zoomed. Hiding
        // the prop hides its child marker too.
        Object("Room").Transform().SetScale(1);
        Object("Prop").SetActive(isPropShown);
        Object("Marker").Transform().SetPosition({markerX, 0});

        RoomZoom zoom(Object("Room"), {Object("Marker")});
        int frames = 0;
        while (zoom.Step(frameTime)) {
            ASSERT_LT(++frames, 100) << what;
        }
        // The tolerance is below 0.01, so the stalled case at 0.99 cannot pass with an unchanged
        // scale of 1.
        EXPECT_NEAR(Object("Room").Transform().Scale().x, endScale, 0.009F) << what;
    }
}

} // namespace
} // namespace Testing
