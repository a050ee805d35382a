/*
 * Tests a store of named unsigned 64-bit values that are changed by setting, increasing and
 * decreasing and watched through subscriptions. Results stay between zero and the largest value
 * instead of wrapping, and a name that was not given at construction throws on access.
 */
#include "game/economy/resources/global_game_properties_service.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace Testing {
namespace {

using Quorbel::Rerudar::GlobalGamePropertiesService;
using testing::ElementsAre;

constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();

TEST(GlobalGameProperties, HoldNothingAtFirstAndRefuseUnknownNames)
{
    GlobalGamePropertiesService properties;
    // The limits, unlike the values, can be asked for with an unknown name and then span the full
    // range.
    EXPECT_EQ(properties.GetMaxLimit("Anything"), Largest);
    EXPECT_EQ(properties.GetMinLimit("Anything"), 0U);
    EXPECT_THROW(properties.GetValue("Stars"), std::out_of_range);
    EXPECT_THROW(properties.SetValue("Stars", 1), std::out_of_range);
    EXPECT_THROW(properties.Increase("Stars", 1), std::out_of_range);
    EXPECT_THROW(properties.Decrease("Stars", 1), std::out_of_range);
}

TEST(GlobalGameProperties, StayBetweenZeroAndTheLargestValueAndTellEachChange)
{
    GlobalGamePropertiesService properties({{"Stars", 5}, {"Moons", 7}});
    std::vector<std::uint64_t> seen;
    // The subscriber is told the present value at once, which is why the list below begins with 5.
    const Brindlework::Subscription listening =
        properties.GetValue("Stars").Subscribe([&](std::uint64_t v) { seen.push_back(v); });

    EXPECT_EQ(properties.Decrease("Stars", 2), 3U);
    EXPECT_EQ(properties.Decrease("Stars", 3), 0U) << "taking all that is there";
    EXPECT_EQ(properties.Decrease("Stars", 1), 0U) << "no wrapping below zero";
    EXPECT_EQ(properties.SetValue("Stars", Largest - 5), Largest - 5);
    EXPECT_EQ(properties.Increase("Stars", 4), Largest - 1);
    EXPECT_EQ(properties.Increase("Stars", 1), Largest) << "filling exactly to the largest";
    EXPECT_EQ(properties.Increase("Stars", 1), Largest) << "no wrapping above the largest";
    EXPECT_EQ(properties.SetValue("Stars", 1), 1U);
    // 1 + Largest would wrap round to 0 in unsigned arithmetic.
    EXPECT_EQ(properties.Increase("Stars", Largest), Largest);
    EXPECT_EQ(properties.GetValue("Stars").Value(), Largest);
    // Nine calls give seven entries after the first: the decrease at zero and the increase at the
    // largest value are silent.
    EXPECT_THAT(seen, ElementsAre(5U, 3U, 0U, Largest - 5, Largest - 1, Largest, 1U, Largest))
        << "a change that changes nothing is not told";
    EXPECT_EQ(properties.GetValue("Moons").Value(), 7U) << "each name keeps its own value";
}

} // namespace
} // namespace Testing
