/*
 * Runs the wardrobe rule first on one sound item, which must give no fault, and then beside a
 * second item that is rewritten for each faulty case. Every check restarts the engine and makes a
 * new inspection, so no fault carries over from the case before.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WardrobeRulesTest : public EngineTest {
protected:
    std::set<std::string> Faults()
    {
        Restart();
        ContentCheck::Inspection inspection;
        ContentCheck::WardrobeItemsAreUniqueAndWearTheHerosSkins(inspection);
        return inspection.Faults();
    }
};

// The game's own hero and skeleton are in the content folder the test writes into, beside the test's items.
TEST_F(WardrobeRulesTest, AnItemIdIsItsOwnAndItsSkinsAndSlotsAreTheHeros)
{
    WriteContent("skeletons/reru", "{type: SkeletonData, bones: {root: {}}, slots: {hat: {bone: root}}, "
                                   "skins: {default: [], hat/cap: []}}");
    // This item stays in place for the faulty cases below, so it has to be without fault itself.
    WriteContent("items/cap", "{type: MultiSkinItem, _slot: hat, _id: cap, _spineCharacterConfigs: [{type: "
                              "SpineSkinPreset, SpineParts: {hat/cap: {AttachmentData: [{SlotName: hat}]}}}]}");
    EXPECT_THAT(Faults(), IsEmpty());

    const std::pair<const char*, const char*> faults[] = {
        {"{type: MultiSkinItem, _slot: top, _id: cap}", "also items/cap's"},
        {"{type: MultiSkinItem, _slot: hat, _id: crown, _spineCharacterConfigs: [{type: SpineSkinPreset, SpineParts: "
         "{hat/crown: {AttachmentData: []}}}]}",
         "no skin hat/crown"},
        {"{type: MultiColorSkinItem, _slot: hat, _id: tint, _allColorPresetsSource: {Default: {SpineSkinPreset: "
         "{type: SpineSkinPreset, SpineParts: {hat/cap: {AttachmentData: [{SlotName: brim}]}}}}}}",
         "no slot brim"},
    };
    // Each item breaks one rule and must give exactly one fault. The first takes the id cap, which
    // is a clash although its slot is top and the cap's is hat.
    for (const auto& [item, fault] : faults) {
        WriteContent("items/other", item);
        EXPECT_THAT(Faults(), ElementsAre(HasSubstr(fault))) << item;
    }
}

} // namespace
} // namespace Testing
