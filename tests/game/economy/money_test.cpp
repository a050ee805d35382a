/*
 * Checks that a default amount is zero in both parts and that 1.5 with power 12 is kept as given.
 */
#include "game/economy/money.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Quorbel::Rerudar::Money;

TEST(Money, KeepsItsMantissaAndPowerApart)
{
    const Money none;
    EXPECT_EQ(none.Value, 0.0F);
    EXPECT_EQ(none.Power, 0);
    const Money amount(1.5F, 12);
    EXPECT_EQ(amount.Value, 1.5F);
    EXPECT_EQ(amount.Power, 12);
}

} // namespace
} // namespace Testing
