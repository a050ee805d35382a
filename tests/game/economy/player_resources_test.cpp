/*
 * Boots the player resources service with small configured amounts and limits, then checks its
 * arithmetic and its stored JSON record. Tests change amounts through the service, run frames so
 * that the record is written, and boot again to read it back. Some tests plant a record in the
 * preferences before booting, to cover old, damaged or misshapen data.
 */
#include "game/economy/resources/player_resources_service.hpp"
#include "support/service_test.hpp"

#include <limits>

namespace Testing {
namespace {

using Quorbel::Rerudar::EPlayerResourceType;
using Quorbel::Rerudar::IPlayerResourcesService;

constexpr auto Coins = EPlayerResourceType::Coins;
constexpr auto Bucks = EPlayerResourceType::Bucks;

class PlayerResources : public ServiceTest {
protected:
    // Bucks is listed twice and starts at the later value, 3. Coins has no initial value and
    // starts at 0. A limit is set for Coins alone, so Bucks may use the whole unsigned range.
    PlayerResources()
        : ServiceTest("UserResources", R"({type: PlayerResourcesServiceScriptableInstaller,
            _resourceInitialValues: [{PlayerResourceType: Bucks, Value: 1}, {PlayerResourceType: Bucks, Value: 3}],
            _resourceLimits: [{PlayerResourceType: Coins, Value: 10}]})")
    {}

    static IPlayerResourcesService& Service() { return Resolve<IPlayerResourcesService>(); }
    static std::uint64_t Value(EPlayerResourceType type) { return Service().GetValue(type).Value(); }
    std::string Stored() { return Preferences().Read("UserResources").value_or(""); }
};

TEST_F(PlayerResources, AreWrittenAtTheFirstLaunchAndComeBackAfterAKill)
{
    Boot();
    RunFrames();
    EXPECT_EQ(Stored(), R"({"Resources":[{"CurrencyType":0,"Amount":0},{"CurrencyType":1,"Amount":3}]})")
        << "the later initial value of a type wins";

    Service().Increase(Coins, 4);
    Service().Decrease(Bucks, 1);
    // These frames let the changed amounts reach the preferences before the kill; the second boot
    // has nothing else to restore them from.
    RunFrames();
    App().Kill();
    Boot();
    EXPECT_EQ(Value(Coins), 4U);
    EXPECT_EQ(Value(Bucks), 2U);
}

TEST_F(PlayerResources, StayWithinTheirLimits)
{
    Boot();
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(Service().GetMaxLimit(Coins), 10U);
    EXPECT_EQ(Service().GetMaxLimit(Bucks), Largest);
    EXPECT_EQ(Service().GetMinLimit(Bucks), 0U);

    EXPECT_EQ(Service().SetValue(Coins, 25), 10U);
    // Taking 11 from 10 stops at 0, where plain unsigned subtraction would wrap to a huge number.
    EXPECT_EQ(Service().Decrease(Coins, 11), 0U);
    EXPECT_EQ(Service().Increase(Coins, 7), 7U);
    EXPECT_EQ(Service().Increase(Coins, 7), 10U) << "it saturates";
    EXPECT_EQ(Service().SetValue(Bucks, Largest - 1), Largest - 1);
    // Plain addition would wrap here: the largest value minus 1, plus 5, comes out as 3.
    EXPECT_EQ(Service().Increase(Bucks, 5), Largest) << "without wrapping around";

    Service().SetValue(Bucks, 6);
    // Unlike Decrease, this call takes the full amount or nothing: 7 from 6 is refused and leaves
    // 6.
    EXPECT_FALSE(Service().DecreaseIfLargerOrEqual(Bucks, 7));
    EXPECT_EQ(Value(Bucks), 6U);
    EXPECT_TRUE(Service().DecreaseIfLargerOrEqual(Bucks, 6));
    EXPECT_EQ(Value(Bucks), 0U);
}

TEST_F(PlayerResources, KeepALoadedAmountAboveALoweredLimitUntilTheNextChange)
{
    Preferences().committed["UserResources"] = R"({"Resources":[{"CurrencyType":0,"Amount":40}]})";
    Boot();
    EXPECT_EQ(Value(Coins), 40U);
    // The limit is applied to the result of a change, not at load: 40 + 1 is cut to 10, and the
    // next decrease starts from there.
    EXPECT_EQ(Service().Increase(Coins, 1), 10U);
    EXPECT_EQ(Service().Decrease(Coins, 1), 9U);
}

TEST_F(PlayerResources, AreReadEntryByEntry)
{
    // Type 7 is unknown, the Bucks amount is text, and Coins appears twice. A bad entry costs just
    // itself, so Coins keeps its first amount, 9.
    Preferences().committed["UserResources"] =
        R"({"Resources":[{"CurrencyType":7,"Amount":4},{"CurrencyType":1,"Amount":"lots"},{"CurrencyType":0,"Amount":9},)"
        R"({"CurrencyType":0,"Amount":2}]})";
    Boot();
    EXPECT_EQ(Value(Coins), 9U) << "an unknown type and a second entry are skipped";
    EXPECT_EQ(Value(Bucks), 3U) << "the damaged entry's type is added with its initial value";
    RunFrames();
    EXPECT_EQ(Stored(), R"({"Resources":[{"CurrencyType":0,"Amount":9},{"CurrencyType":1,"Amount":3}]})");

    // Here Resources is an object instead of a list, so no entry can be saved and both types get
    // their starting values.
    Preferences().committed["UserResources"] = R"({"Resources":{"CurrencyType":0}})";
    Boot();
    EXPECT_EQ(Value(Coins), 0U) << "a record of the wrong shape starts over";
    EXPECT_EQ(Value(Bucks), 3U);
}

TEST_F(PlayerResources, KeepAmountsPastTheLargestSignedNumberAcrossARestart)
{
    Boot();
    Service().SetValue(Bucks, std::numeric_limits<std::uint64_t>::max());
    RunFrames();
    // This is 2^64 - 1. Passing it through a signed integer or a double on the way to the text
    // would change the digits.
    EXPECT_THAT(Preferences().Read("UserResources").value_or(""),
                testing::HasSubstr(R"({"CurrencyType":1,"Amount":18446744073709551615})"));
    ReopenAfter(1s);
    EXPECT_EQ(Value(Bucks), std::numeric_limits<std::uint64_t>::max());
}

} // namespace
} // namespace Testing
