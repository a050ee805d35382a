/*
 * Checks how a shop row reads a prop's level, how a booster is priced and how tap income is
 * written. The row tests share a fixture that writes the tables in its constructor, loads the
 * balancer from them in SetUp and builds each row through Row. The price and text tests call plain
 * functions and need no fixture.
 */
#include "game/economy/props_saves.hpp"
#include "game/rooms/boosters/boosters_shop.hpp"
#include "game/rooms/props/prop_view.hpp"
#include "game/rooms/shop/click_upgrater.hpp"
#include "game/rooms/shop/shop_btn_data.hpp"
#include "support/economy_test.hpp"

namespace Testing {
namespace {

class ShopRowTest : public EconomyTest {
protected:
    /// Tables of 100 levels, so that the row's own bound is what stops a prop.
    ShopRowTest() { WriteTables("{Money: coins, BuildedData: [plain, plain, plain, plain, plain]}"); }

    void SetUp() override
    {
        EconomyTest::SetUp();
        _room = Load<Balancer>("home");
    }

    ShopBtnData Row(int startGrade, int gradeCount, int level, int id = 0) const
    {
        PropView view;
        view.StartGrade = startGrade;
        for (int i = 0; i < gradeCount; ++i) {
            view.Grades.emplace_back().GradeNumber = startGrade + i;
        }
        return ShopBtnData::Of({level, id, startGrade}, view, *_room, 0);
    }

private:
    Asset<Balancer> _room;
};

TEST_F(ShopRowTest, APropIsOnSaleUpToItsLastLevelAndNeverBeyond)
{
    const struct {
        int startGrade, gradeCount, lastLevel;
    } props[] = {{0, 3, 70}, {1, 2, 60}, {0, 2, 50}, {0, 4, 80}};
    for (const auto& [startGrade, gradeCount, lastLevel] : props) {
        SCOPED_TRACE(lastLevel);
        // Runs past the longest prop, which ends at 80, but stays under the 100 levels of the
        // tables.
        for (int level = 0; level < 95; ++level) {
            const ShopBtnData row = Row(startGrade, gradeCount, level);
            EXPECT_EQ(row.IsMax, level >= lastLevel) << level;
            EXPECT_EQ(row.Price > 0, level < lastLevel) << level;
        }
        const ShopBtnData last = Row(startGrade, gradeCount, lastLevel);
        EXPECT_EQ(last.LevelInGrade(), last.LevelsInGrade);
    }
    EXPECT_TRUE(Row(0, 3, 1, 40).IsMax) << "the tables have no such prop";
}

TEST_F(ShopRowTest, TheLevelStartsAgainWithEachGrade)
{
    // The first two grades take 10 levels each, so level 45 is 25 into the third. Level 10 still
    // closes its grade; 11 opens the next.
    for (const auto& [level, shown] : {std::pair{0, 0}, {10, 10}, {11, 1}, {15, 5}, {21, 1}, {45, 25}}) {
        EXPECT_EQ(Row(0, 3, level).LevelInGrade(), shown) << level;
    }
    EXPECT_EQ(Row(1, 2, 7).LevelInGrade(), 7);
    EXPECT_EQ(Row(1, 2, 25).LevelInGrade(), 15);
}

TEST(BoosterPriceTest, FollowsTheIncomeWithinItsBounds)
{
    // Here the price is 15 times the last argument. At that rate 1e38 would pass the largest
    // float, about 3.4e38, so it must stop at MoneyLimit; at the other end 5 is the floor.
    EXPECT_FLOAT_EQ(PriceOfBooster({}, 0.52F, 100), 1500);
    EXPECT_FLOAT_EQ(PriceOfBooster({.Coefficient = 10}, 2, 100), 9000);
    EXPECT_EQ(PriceOfBooster({}, 0.52F, 0), 5);
    EXPECT_EQ(PriceOfBooster({}, 0, 0), 5);
    EXPECT_EQ(PriceOfBooster({}, 0.52F, 1e38F), MoneyLimit);
}

TEST(TapIncomeTextTest, DropsTheZerosThatSayNothing)
{
    // Rounding comes before the zeros are dropped: 99.97 becomes 100.0 and then 100.
    const std::pair<float, std::string> cases[] = {{0.52F, ".52"},    {0.5F, ".5"}, {2, "2"},        {9.999F, "10"},
                                                   {12.345F, "12.3"}, {20, "20"},   {99.97F, "100"}, {1234, "1.23 K"}};
    for (const auto& [income, text] : cases) {
        EXPECT_EQ(TapIncomeText(income), text);
    }
}

} // namespace
} // namespace Testing
