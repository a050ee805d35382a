/*
 * Checks small value types: time spans put together from parts, sums and differences held within
 * limits, random ranges, and layer masks. Most cases sit at the edges of their number types, where
 * a plain sum, a negation or a shift would overflow. The random tests judge many draws by the set
 * of values seen or by their share. The masks combine layer numbers with names from a table that
 * belongs to the running application, so names have to be given before the mask that uses them is
 * built.
 */
#include "framework/util/layer_mask.hpp"
#include "framework/util/random_range.hpp"
#include "framework/util/resources_service.hpp"
#include "framework/util/time_span_container.hpp"
#include "support/engine_test.hpp"

#include <cstdint>
#include <limits>
#include <set>

namespace Testing {
namespace {

using namespace Brindlework;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(TimeSpanContainer, PartsAreAddedWhateverTheirRange)
{
    // The parts are days, hours, minutes and seconds, and each may be negative or exceed its usual
    // range. One day and 25 hours are 49 hours; less 30 seconds that is 48:59:30.
    const std::pair<TimeSpanContainer, TimeSpan> cases[] = {
        {{}, TimeSpan(0)},
        {{1, 25, 0, -30}, hours(48) + minutes(59) + seconds(30)},
        {{0, 0, 90, 0}, minutes(90)},
        {{-1, 0, 0, 1}, seconds(-86'399)},
        {{0, 0, 0, std::numeric_limits<int>::max()}, seconds(std::numeric_limits<int>::max())},
    };
    for (const auto& [container, span] : cases) {
        EXPECT_EQ(container.ToTimeSpan(), span);
    }
}

TEST(TimeSpanContainer, ADurationBeyondATimeSpanIsOutOfRange)
{
    // The limit lies between 10 and 11 million days, in both directions.
    EXPECT_NO_THROW(TimeSpanContainer(10'000'000, 0, 0, 0).ToTimeSpan());
    EXPECT_THROW(TimeSpanContainer(11'000'000, 0, 0, 0).ToTimeSpan(), std::out_of_range);
    EXPECT_THROW(TimeSpanContainer(-11'000'000, 0, 0, 0).ToTimeSpan(), std::out_of_range);
    // The 24 hours make one more day than an int can count, so the parts can't be gathered in an
    // int.
    EXPECT_THROW(TimeSpanContainer(std::numeric_limits<int>::max(), 24, 0, 0).ToTimeSpan(), std::out_of_range);
}

TEST(CappedArithmetic, StopsAtTheLimitsWithoutWrapping)
{
    using Quorbel::Rerudar::CappedAdd;
    using Quorbel::Rerudar::CappedSubtract;
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    // current, delta, limit, sum
    const std::uint64_t adds[][4] = {
        {3, 4, 10, 7},
        {3, 7, 10, 10},
        {3, 8, 10, 10},
        {12, 0, 10, 10},
        {12, 5, 10, 10},
        {0, 0, 0, 0},
        {Largest - 1, 1, Largest, Largest},
        {1, Largest, Largest, Largest},
    };
    for (const auto& [current, delta, limit, sum] : adds) {
        EXPECT_EQ(CappedAdd(current, delta, limit), sum) << current << " + " << delta << " up to " << limit;
    }
    // current, delta, floor, difference
    const std::uint64_t subtracts[][4] = {
        {7, 3, 0, 4}, {7, 7, 0, 0}, {7, 8, 0, 0}, {7, Largest, 0, 0}, {7, 5, 2, 2}, {7, 6, 2, 2}, {1, 0, 2, 2},
    };
    for (const auto& [current, delta, floor, difference] : subtracts) {
        EXPECT_EQ(CappedSubtract(current, delta, floor), difference)
            << current << " - " << delta << " down to " << floor;
    }
    // In a byte 260 would become 4. Being a static_assert, this also requires the function to work
    // at compile time.
    static_assert(CappedAdd<std::uint8_t>(250, 10, 255) == 255);
}

using RandomRanges = EngineTest;

TEST_F(RandomRanges, WholeNumbersIncludeBothBounds)
{
    struct Case {
        int min, max;
        std::set<int> all;
    };
    constexpr int largest = std::numeric_limits<int>::max();
    // The rows at the largest int matter because an exclusive upper bound of max + 1 would not
    // fit.
    const Case cases[] = {
        {3, 3, {3}},
        {1, 2, {1, 2}},
        {-1, 1, {-1, 0, 1}},
        {largest, largest, {largest}},
        {largest - 1, largest, {largest - 1, largest}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most three values to hit, 200 draws make missing one of them practically
        // impossible.
        for (int i = 0; i < 200; ++i) {
            seen.insert(IntRange(c.min, c.max).Randomized());
        }
        EXPECT_EQ(seen, c.all) << c.min << " to " << c.max;
    }
}

TEST_F(RandomRanges, TheWholeRangeOfIntegersReachesBothHalves)
{
    // This range holds 2^32 values, more than an int can count, so its width needs a larger type.
    const IntRange all(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    int negative = 0;
    for (int i = 0; i < 400; ++i) {
        negative += all.Randomized() < 0 ? 1 : 0;
    }
    // About 200 of the 400 draws should be negative, with a standard deviation of 10. The bounds
    // are five of those away, so a chance failure is very rare.
    EXPECT_GT(negative, 150);
    EXPECT_LT(negative, 250);
}

TEST_F(RandomRanges, ARandomSignNegatesAboutHalfTheDraws)
{
    std::set<int> whole;
    std::set<float> floats;
    for (int i = 0; i < 200; ++i) {
        whole.insert(IntRange(4, 5).RandomizedRandomSign());
        const float value = FloatRange(2, 3).RandomizedRandomSign();
        EXPECT_GE(std::abs(value), 2.0F);
        EXPECT_LE(std::abs(value), 3.0F);
        floats.insert(value < 0 ? -1.0F : 1.0F);
    }
    EXPECT_EQ(whole, (std::set{-5, -4, 4, 5}));
    EXPECT_EQ(floats, (std::set{-1.0F, 1.0F}));
    // The smallest int has no positive counterpart, so it has to come back as it is whichever sign
    // is drawn.
    EXPECT_EQ(IntRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::min()).RandomizedRandomSign(),
              std::numeric_limits<int>::min());

    FloatRange range;
    range.SetMin(7);
    range.SetMax(7);
    EXPECT_EQ(range.Randomized(), 7.0F);
}

using LayerMasks = EngineTest;

TEST_F(LayerMasks, EachLayerIsOneBitOfItsLowestFive)
{
    CombinedLayerMask mask;
    // Layers 0 and 5 are the bits 1 and 32, together 33.
    mask.AddLayers({0, 5});
    EXPECT_EQ(mask.Mask(), 33);
    EXPECT_TRUE(mask.HasLayer(5));
    EXPECT_FALSE(mask.HasLayer(3));
    EXPECT_FALSE(mask.HasLayer(1));
    EXPECT_TRUE(mask.HasLayer(37)); // 37 & 31 is 5

    CombinedLayerMask high;
    // The lowest five bits of -1 are 31, which is the sign bit of the mask.
    high.AddLayers({-1});
    EXPECT_EQ(high.Mask(), std::numeric_limits<int>::min());
    EXPECT_TRUE(high.HasLayer(31));
}

TEST_F(LayerMasks, NamesAreLookedUpInTheApplicationsTable)
{
    LayerNames::Current().Name(3, "Water");
    LayerNames::Current().Name(8, "Sky");
    // Numbers are not wrapped when a layer is named: 32 is refused here, although a mask would
    // take it as layer 0.
    EXPECT_THAT(ErrorOf([] { LayerNames::Current().Name(32, "Space"); }), testing::HasSubstr("no layer 32"));

    CombinedLayerMask mask;
    const std::vector<std::string> names{"Sky", "Water"};
    mask.AddLayers(names);
    EXPECT_EQ(mask.Mask(), (1 << 3) | (1 << 8));
    EXPECT_TRUE(mask.HasLayer("Water"));
    EXPECT_FALSE(mask.HasLayer("Lava"));

    // An unknown name is layer -1, so bit 31.
    const std::vector<std::string> unknown{"Lava"};
    mask.AddLayers(unknown);
    // All unknown names share bit 31, so once one has been added, HasLayer is true for each of
    // them.
    EXPECT_TRUE(mask.HasLayer("Lava"));
    EXPECT_TRUE(mask.HasLayer(31));

    // The names go with the application: after a restart the table no longer knows Water and
    // answers -1.
    Restart();
    EXPECT_EQ(LayerNames::Current().NumberOf("Water"), -1);
}

TEST_F(LayerMasks, AContainerBuildsItsMaskOnceAndAnAssetWhenAsked)
{
    LayerNames::Current().Name(2, "Ground");
    CombinedLayerMaskContainer container({0, 5}, {"Ground", "Rock"});
    const int unknownRock = 1 << 31;
    // Layers 0 and 5 and Ground on layer 2 give 1 + 32 + 4 = 37. Rock has no number yet and sets
    // bit 31.
    EXPECT_EQ(container.Mask(), 37 | unknownRock);
    // A name given later does not change a mask already built.
    LayerNames::Current().Name(4, "Rock");
    EXPECT_EQ(container.Mask(), 37 | unknownRock);

    ScriptableLayerMask asset({1}, {"Cloud"});
    EXPECT_EQ(asset.Mask(), 2 | unknownRock);
    LayerNames::Current().Name(6, "Cloud");
    EXPECT_EQ(asset.Mask(), 2 | unknownRock);
    // The mask is built anew, not added to: bit 31 disappears and Cloud now sets bit 6.
    asset.UpdateMask();
    EXPECT_EQ(asset.Mask(), 2 | (1 << 6));
}

} // namespace
} // namespace Testing
