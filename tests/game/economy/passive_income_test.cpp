/*
 * Lets test time pass over the booted income service and checks the balances it leaves on the bus.
 * The tests set an income rate per room, run the clock and compare payments made in half-second
 * steps. A rate counts only for a built room, and payments stop when the services end.
 */
#include "game/economy/passive_income_service.hpp"
#include "support/economy_test.hpp"

namespace Testing {
namespace {

class PassiveIncomeTest : public EconomyTest {
protected:
    void Register(Engine::ContainerBuilder& builder) override
    {
        builder.Register<PassiveIncomeService>()
            .As<PassiveIncomeService, IPassiveIncomeService, Quorbel::ICustomBootInitializable>();
    }

    // Resolves the concrete class, so the registration above has to list it beside the interfaces.
    static PassiveIncomeService& Service() { return Resolve<PassiveIncomeService>(); }
};

TEST_F(PassiveIncomeTest, PaysHalfASecondsIncomeOfEachBuiltCurrencyEveryHalfSecond)
{
    BootWith({{"BUS_Builds_Dynamic", R"({"Gems":{"Forge":0},"Coins":{"Home":0}})"}});
    EXPECT_EQ(Service().Priority(), 500) << "after the money store";
    Bus().UpdateCPSIncrease("Gems", "Forge", 10);
    Bus().UpdateCPSIncrease("Coins", "Home", 3);
    Bus().UpdateCPSIncrease("Tickets", "Nowhere", 8);

    RunFor(0.45s);
    EXPECT_EQ(Bus().GetCurrentCoins("Gems"), 0) << "nothing before the first half second";
    // The two runs add up to 2.55 s, so payments fall due at 0.5, 1.0, 1.5, 2.0 and 2.5 s, which
    // gives the factor 5 below. Both checks sit 0.05 s away from a payment.
    RunFor(2.1s);
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Gems"), 5 * 0.5F * 10);
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Coins"), 5 * 0.5F * 3);
    EXPECT_EQ(Bus().GetCurrentCoins("Tickets"), 0) << "a currency without a built room earns nothing";
}

TEST_F(PassiveIncomeTest, StopsWithTheServicesAndPaysNothingWithoutRooms)
{
    Boot();
    Bus().UpdateCPSIncrease("Gems", "Forge", 10);
    RunFor(2s);
    EXPECT_EQ(Bus().GetCurrentCoins("Gems"), 0) << "the room is not built";

    Bus().SetRoomBuildId("Gems", "Forge");
    RunFor(0.5s);
    const float paid = Bus().GetCurrentCoins("Gems");
    EXPECT_GT(paid, 0);
    EndServices();
    RunFor(2s);
    // The second boot makes the balance readable again; income paid during the two stopped seconds
    // would show up in it.
    Boot();
    EXPECT_FLOAT_EQ(Bus().GetCurrentCoins("Gems"), paid);
}

TEST_F(PassiveIncomeTest, TargetIncomeIsTheRoomsOwnAndIgnoresTheBoost)
{
    BootWith({{"BUS_Builds_Dynamic", R"({"Gems":{"Forge":0,"Mill":1}})"}});
    Bus().UpdateCPSIncrease("Gems", "Forge", 4);
    Bus().UpdateCPSIncrease("Gems", "Mill", 6);
    // The third argument differs in these calls without changing the result.
    EXPECT_FLOAT_EQ(Service().CalculateTargetIncome("Gems", "Forge", 3), 4);
    EXPECT_FLOAT_EQ(Service().CalculateTargetIncome("Gems", "Mill", 0), 6);
    EXPECT_EQ(Service().CalculateTargetIncome("Coins", "Forge", 2), 0);
}

} // namespace
} // namespace Testing
