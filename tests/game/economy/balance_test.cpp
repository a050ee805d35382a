/*
 * Checks the price and income tables that a Balancer answers from. The tables come either from the
 * content files cps.json and prices.json or, when those are malformed, from a bake out of the
 * asset's coefficients. The tests write such files or tables first and then load a balancer, since
 * the load has to see them, and compare lookups by prop id, level and build. Messages in the log
 * tell the two sources apart.
 */
#include "game/economy/balance/bake_balance_data_holder.hpp"
#include "support/economy_test.hpp"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using BalanceTest = EconomyTest;

TEST_F(BalanceTest, TheDefaultCurvesGiveTheKnownFigures)
{
    // Rows are prop ids and columns are levels. Prices grow by 1.25 per level and are rounded only
    // at the end: 22.5 x 1.25 x 1.25 x 1.25 is 43.945, hence 43.9, while growing the already
    // rounded 35.2 would give 44.0.
    const float incomes[3][6] = {
        {0, 0.6F, 0.6F, 0.7F, 0.7F, 0.8F}, {0, 0.7F, 0.8F, 0.9F, 1.0F, 1.1F}, {0, 1.0F, 1.1F, 1.2F, 1.3F, 1.5F}};
    const float prices[3][6] = {{10, 12.5F, 15.6F, 19.5F, 24.4F, 30.5F},
                                {15, 18.8F, 23.4F, 29.3F, 36.6F, 45.8F},
                                {22.5F, 28.1F, 35.2F, 43.9F, 54.9F, 68.7F}};
    const auto home = Load<Balancer>("home");
    for (int id = 0; id < 3; ++id) {
        for (int level = 0; level < 6; ++level) {
            EXPECT_EQ(home->GetCPS(id, level, 0), incomes[id][level]) << id << ", " << level;
            // Build -1 is answered with a real price here, whereas -2 counts as missing in the
            // next test.
            EXPECT_EQ(home->GetPrice(id, level, -1), prices[id][level]) << id << ", " << level;
        }
    }
    EXPECT_FLOAT_EQ(home->ClickConfig->GetClickIncome(1), 0.52F);
    EXPECT_FLOAT_EQ(home->ClickConfig->GetClickPrice(1), 10.15F);
    // Far up the curve a tap would earn more than a float holds; it earns the largest balance.
    EXPECT_EQ(home->ClickConfig->GetClickIncome(3000), MoneyLimit);
}

TEST_F(BalanceTest, ALookupOutsideTheTableIsLoggedAndAnswered)
{
    const auto mill = Load<Balancer>("mill");
    // The last cell of the table: 40 ids, 70 levels and 2 builds, all counted from zero.
    EXPECT_GT(mill->GetPrice(39, 69, 1), 0);
    // Each cell has just one index out of range, so each bound is tested by itself.
    for (const auto [id, level, build] :
         {BalanceTable::Cell{40, 0, 0}, {-1, 1, 0}, {0, 70, 0}, {0, 0, 2}, {0, 1, -2}}) {
        EXPECT_EQ(mill->GetPrice(id, level, build), -1);
        EXPECT_EQ(mill->GetCPS(id, level, build), 1);
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("No data exists in Gems, ID 0, LVL 1, BuildId -2")));
    EXPECT_EQ(mill->GetMaxLevel(7), 40);
    // An id outside the table still gets a level limit, not an error value.
    EXPECT_EQ(mill->GetMaxLevel(-1), 50);
}

TEST_F(BalanceTest, TheFilesWinOverTheCoefficientsUnlessTheyAreMalformed)
{
    // Nested as prop, level, build: prop 1, level 1, build 0 is the 9 looked up below.
    const std::string coins = R"("Coins":[[[1,2],[3,4],[5,6]],[[7,8],[9,10],[11,12]]])";
    WriteContentFile("cps.json", R"({"Coins":[[[0]]],"Gems":[[[0]]]})");
    WriteContentFile("prices.json", "{" + coins + R"(,"Gems":[[[0]]]})");
    EXPECT_EQ(Load<Balancer>("home")->GetPrice(1, 1, 0), 9);
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("Trying rebake"))));

    // Tables without a currency would put all of its props out of reach.
    const std::string withoutGems = "{" + coins + "}";
    for (const std::string text :
         {"", "null", R"({"Coins":[]})", R"({"Coins":[[[1]],[[1,2]]]})", R"({"Coins":[[1]]})", withoutGems.c_str()}) {
        WriteContentFile("prices.json", text);
        // 10 is the first price of the baked curve, so it shows that nothing of the file was used.
        EXPECT_EQ(Load<Balancer>("home")->GetPrice(0, 0, 0), 10) << text;
    }
}

TEST_F(BalanceTest, TablesPreparedOverTwoFramesAreThoseReadAtOnceAndAreRebakedAlike)
{
    const std::string coins = R"("Coins":[[[1,2],[3,4],[5,6]],[[7,8],[9,10],[11,12]]])";
    WriteContentFile("cps.json", R"({"Coins":[[[0]]],"Gems":[[[0]]]})");
    const struct {
        std::string prices;
        float price;
        bool rebaked;
    } cases[] = {{"{" + coins + R"(,"Gems":[[[0]]]})", 9, false},
                 {"{" + coins + "}", 18.8F, true},
                 {R"({"Coins":[]})", 18.8F, true}};
    for (const auto& [prices, price, rebaked] : cases) {
        SCOPED_TRACE(prices);
        WriteContentFile("prices.json", prices);
        const auto home = Load<Balancer>("home");
        // Counted after the load, so that only messages from the lookups and the preparing are
        // judged.
        const std::size_t logged = Logged().size();
        Finish(home->TablesHolder().PrepareTables());
        EXPECT_EQ(home->GetPrice(1, 1, 0), price);
        EXPECT_EQ(home->TablesHolder().Tables(), Load<Balancer>("home")->TablesHolder().Tables());
        const std::vector<std::string> since(Logged().begin() + static_cast<std::ptrdiff_t>(logged), Logged().end());
        if (rebaked) {
            EXPECT_THAT(since, Contains(HasSubstr("Trying rebake")));
        } else {
            EXPECT_THAT(since, Not(Contains(HasSubstr("Trying rebake"))));
        }
    }
}

TEST_F(BalanceTest, AFailedBakeKeepsTheCurrenciesBeforeIt)
{
    // The faulty entry stands between two good ones: coins before it must survive, while gems
    // after it are never baked, so the mill has no price.
    for (const std::string faulty : {"{Money: coins, BuildedData: [rich]}", "{Money: tickets}"}) {
        WriteTables("{Money: coins, BuildedData: [plain]}, " + faulty + ", {Money: gems, BuildedData: [plain]}");
        Restart();
        EXPECT_EQ(Load<Balancer>("home")->GetCPS(0, 1, 0), 0.6F);
        EXPECT_EQ(Load<Balancer>("mill")->GetPrice(0, 0, 0), -1);
    }
}

} // namespace
} // namespace Testing
