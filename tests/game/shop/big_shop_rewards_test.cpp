/*
 * Checks the store of daily rewards: when it refills, how a take is saved and what it makes of a
 * damaged record. The fixture sets start values and limits through an installer, and Stored gives
 * the saved text, which the tests compare in full, order included. Time passes only by reopening
 * the game.
 */
#include "game/shop/big_shop_rewards_storage.hpp"
#include "support/service_test.hpp"

namespace Testing {
namespace {

using Quorbel::Rerudar::ERewardType;
using Quorbel::Rerudar::IBigShopRewardsStorage;

/// Start values 3 and 5 for the bucks, limits for all but the coins; the free bucks start above their limit of 2.
class BigShopRewardsTest : public ServiceTest {
protected:
    BigShopRewardsTest()
        : ServiceTest("DailyRewardsStorage, LastDailyRewardsBigShop",
                      "{type: DailyRewardsBigShopInstaller,"
                      " _resourceInitialValues: [{RewardType: BucksForFree, Value: 3},"
                      "   {RewardType: BucksForWatchingAds, Value: 5}, {RewardType: CoinsForWatchingAds, Value: 7}],"
                      " _resourceLimits: [{RewardType: BucksForFree, Value: 2}, {RewardType: BucksForWatchingAds, "
                      "Value: 5}]}")
    {}

    static IBigShopRewardsStorage& Storage() { return Resolve<IBigShopRewardsStorage>(); }
    static int Count(ERewardType type) { return Storage().GetValue(type).Value(); }
    std::string Stored() { return Preferences().Read("DailyRewardsStorage").value_or(""); }
};

TEST_F(BigShopRewardsTest, RefillsOnlyAtAStartADayAfterTheLastRefillAndSavesEveryTake)
{
    Boot();
    // The very first start grants nothing: it writes a zero for each of the four types.
    EXPECT_EQ(Stored(), R"({"Currencies":[{"RewardType":0,"Amount":0},{"RewardType":1,"Amount":0},)"
                        R"({"RewardType":2,"Amount":0},{"RewardType":3,"Amount":0}]})");
    EXPECT_FALSE(Storage().ExistAnyRewards());
    EXPECT_FALSE(Storage().TryDecreaseResource(ERewardType::BucksForFree, 1));

    ReopenAfter(23h);
    EXPECT_EQ(Count(ERewardType::BucksForFree), 0);

    // Now 25 hours have passed since the first start, where 23 were too few.
    ReopenAfter(2h);
    EXPECT_EQ(Count(ERewardType::BucksForFree), 3);
    EXPECT_EQ(Count(ERewardType::CoinsForWatchingAds), 7);
    EXPECT_TRUE(Storage().TryDecreaseResource(ERewardType::BucksForFree, 1));
    EXPECT_EQ(Count(ERewardType::BucksForFree), 2);
    // The take is in the record at once, with 2 left of 3, and the other types keep their refilled
    // amounts.
    EXPECT_EQ(Stored(), R"({"Currencies":[{"RewardType":0,"Amount":0},{"RewardType":1,"Amount":2},)"
                        R"({"RewardType":2,"Amount":5},{"RewardType":3,"Amount":7}]})");
    // Two are left, so a request for three is refused.
    EXPECT_FALSE(Storage().TryDecreaseResource(ERewardType::BucksForFree, 3));

    // What is left is replaced, not topped up; and the limits are not applied to the start values.
    ReopenAfter(24h);
    // Two were left and the start value is 3, so a top-up would have given 5.
    EXPECT_EQ(Count(ERewardType::BucksForFree), 3);
    EXPECT_EQ(Storage().TryGetLimit(ERewardType::BucksForFree), 2);
    EXPECT_EQ(Storage().TryGetLimit(ERewardType::BucksForWatchingAds), 5);
    // A type without a limit gives no value, which is not the same as a limit of 0.
    EXPECT_EQ(Storage().TryGetLimit(ERewardType::CoinsForWatchingAds), std::nullopt);
}

TEST_F(BigShopRewardsTest, KeepsWhatItCanOfADamagedRecord)
{
    // Put in place before the start, since that is when the record is read.
    Preferences().committed = {
        {"DailyRewardsStorage", R"({"Currencies":[{"RewardType":1,"Amount":4},{"RewardType":9,"Amount":8},)"
                                R"({"RewardType":1,"Amount":6},{"RewardType":"x"},{"RewardType":2,"Amount":2}]})"},
    };
    Boot();
    EXPECT_EQ(Count(ERewardType::BucksForFree), 4);
    EXPECT_EQ(Count(ERewardType::BucksForWatchingAds), 2);
    // The first entry of a type wins, so 4 stays and the later 6 goes. The unknown type 9 and the
    // unreadable "x" are dropped, and the missing types 0 and 3 follow at zero after the entries
    // that were kept.
    EXPECT_EQ(Stored(), R"({"Currencies":[{"RewardType":1,"Amount":4},{"RewardType":2,"Amount":2},)"
                        R"({"RewardType":0,"Amount":0},{"RewardType":3,"Amount":0}]})");
}

} // namespace
} // namespace Testing
