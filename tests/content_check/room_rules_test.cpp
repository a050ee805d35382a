/*
 * Runs three content rules over the game's own content plus one room that the test writes, and
 * expects one fault from each rule. A single prop in that room breaks all three, and one
 * inspection collects what they report.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "platform/environment.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The game's own rooms, and one more that a test writes.
class RoomRulesTest : public EngineTest {
    void Configure(Engine::Ports&, Engine::ApplicationSettings& settings) override
    {
        settings.contentFolders.push_back(Platform::ContentFolder());
    }
};

TEST_F(RoomRulesTest, AGradeNeedsEffectsAColourAndAPlaceInView)
{
    WriteContent("config/rooms/loft", "{type: Balancer, _roomName: Loft, MoneyContainer: config/currencies/coins, "
                                      "_bakeBalanceDataHolder: config/economy/tables}");
    // The stool has a single grade, numbered 99, so every expected fault names that grade.
    WriteContent("Loft", R"(
name: Props
PropsBrain: {_currentTransform: ., _propsViews: [Stool], _originAnimator: Worker}
children:
  - {name: Worker, AnimatorCharacterHandler: {_animator: .}, Animator: {_states: [{name: Idle}]}}
  - name: Stool
    rect: {position: [900, 0]}
    Image: {_sprite: korrik_early/stool_1}
    PropView: {Key: Stool, StartGrade: 99, Grades: [{Name: korrik_stool_1, Obj: .}]})");
    Restart();

    ContentCheck::Inspection inspection;
    ContentCheck::GradesHaveProductionEffects(inspection);
    ContentCheck::ZoomShowsAllProps(inspection);
    ContentCheck::EveryGradeHasAColour(inspection);
    // The match is exact apart from the order, so a fault in any of the game's own rooms fails
    // this test as well.
    EXPECT_THAT(inspection.Faults(),
                testing::UnorderedElementsAre(HasSubstr("grade 99 of 'Stool' has no production effects"),
                                              HasSubstr("leaves grade 99 of 'Stool' out of view"),
                                              HasSubstr("no colour for grade 99")));
}

} // namespace
} // namespace Testing
