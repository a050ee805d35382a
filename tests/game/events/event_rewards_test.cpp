/*
 * Checks how reward chests pick and count their rolls, how owed spins are kept in the save, and
 * how a reward scales with income. Chests are written as YAML content inside the tests, loaded,
 * rolled, and then judged by the reward names and by the record read back from the save. The chest
 * class gets its save service through a static call, so that call has to be repeated after every
 * new boot before a chest is rolled.
 */
#include "game/events/rewards/chest_spins.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "support/service_test.hpp"

#include <cmath>
#include <limits>
#include <map>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using Quorbel::ISaveService;

/// Chests over a few plain rewards: "common", "rare" and "rare2" of those rarities, and "epic".
class ChestTest : public ServiceTest {
protected:
    ChestTest() : ServiceTest("ChestsSaveData, ChestSpinsOwed")
    {
        // Only the first entry spells out `std::pair`; the braced ones after it take its type. The
        // rewards are written in the constructor, so they exist before `SetUp` boots.
        for (const auto& [name, rarity] :
             {std::pair{"common", "Common"}, {"rare", "Rare"}, {"rare2", "Rare"}, {"epic", "Epic"}}) {
            // Doubled braces come out as single ones, giving for example {type: EventRewardSO,
            // rewardRarity: Rare}.
            WriteContent(name, fmt::format("{{type: EventRewardSO, rewardRarity: {}}}", rarity));
        }
    }

    void SetUp() override
    {
        ServiceTest::SetUp();
        Boot();
        EventRewardChestSO::SetupServices(Container().Resolve<ISaveService>());
    }

    // The type line is put in front, so `yaml` holds just the other top-level keys. Using an
    // address again writes its content again, while the roll counts live on in the save.
    Asset<EventRewardChestSO> Chest(const std::string& address, const std::string& yaml)
    {
        WriteContent(address, "type: EventRewardChestSO\n" + yaml);
        return Load<EventRewardChestSO>(address);
    }

    template <class T>
    static Asset<T> Load(std::string_view address)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<T>(address);
    }

    // Starts over with `texts` as the whole of the stored preferences. The game is stopped before
    // they are swapped, and the caller must hand the new save service to the chest class
    // afterwards.
    void BootWith(Engine::MemoryPreferences::Texts texts)
    {
        Stop();
        Preferences().committed = std::move(texts);
        Boot();
    }

    static std::string NameOf(const Asset<EventRewardSO>& reward) { return reward ? reward->Address() : "none"; }

    // A chest without a record gives a default one, so a `RollsTotal` of 0 also stands for a chest
    // that was never rolled.
    ChestRollsSaveData Record(const std::string& uid)
    {
        for (const auto& record : LoadChestsSaveData(Resolve<ISaveService>()).Chests) {
            if (record.ChestUID == uid) {
                return record;
            }
        }
        return {};
    }
};

TEST_F(ChestTest, RiggedRollsComeFirstAndCountWithTheRest)
{
    // The null in second place leaves that roll to the ordinary list, which holds only "common",
    // so all five results are certain. The total counts all five rolls, but the rarity counters
    // see just the three ordinary draws.
    const auto chest = Chest("rigged", "RewardItems: [{Item: common}]\nRiggedRewards: [rare, null, epic]");
    std::vector<std::string> results;
    for (int roll = 0; roll < 5; ++roll) {
        results.push_back(NameOf(chest->RollChest()));
    }
    EXPECT_THAT(results, testing::ElementsAre("rare", "common", "epic", "common", "common"));
    const auto record = Record("rigged");
    EXPECT_EQ(record.RollsTotal, 5);
    EXPECT_THAT(record.RollsPerRarityTotal, testing::ElementsAre(3, 0, 0, 0, 0, 0));
}

TEST_F(ChestTest, AGuaranteeFallsDueAfterItsDrawsAndSpendsThem)
{
    // Both items are Rare and share one counter. The weights make a chance "rare2" about one in a
    // million, so it appears when due: three draws bring the counter to 3, the fourth roll gives
    // "rare2" and the counter is back at 0. Eight rolls are two such rounds, while the lifetime
    // total keeps all 8.
    const auto chest = Chest("rarities", "RewardItems: [{Item: rare, Weight: 1000000}, "
                                         "{Item: rare2, Weight: 1, GuaranteedAfterRolls: 3}]");
    std::vector<std::string> results;
    for (int roll = 0; roll < 8; ++roll) {
        results.push_back(NameOf(chest->RollChest()));
    }
    EXPECT_THAT(results, testing::ElementsAre("rare", "rare", "rare", "rare2", "rare", "rare", "rare", "rare2"));
    const auto record = Record("rarities");
    EXPECT_THAT(record.RollsPerRarity, testing::ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(record.RollsPerRarityTotal, testing::ElementsAre(0, 0, 8, 0, 0, 0));
}

TEST_F(ChestTest, AGuaranteeSurvivesARestart)
{
    const std::string yaml = "RewardItems: [{Item: rare, Weight: 1000000}, {Item: rare2, Weight: 1, "
                             "GuaranteedAfterRolls: 2}]";
    Chest("kept", yaml)->RollChest();
    Chest("kept", yaml)->RollChest();
    ReopenAfter(1h);
    // Reopening replaces the container, so the chest class needs the save service of the new one
    // before the next roll.
    EventRewardChestSO::SetupServices(Container().Resolve<ISaveService>());
    // Read back as stored: six counters, not six zeros followed by the six stored.
    EXPECT_THAT(Record("kept").RollsPerRarity, testing::ElementsAre(0, 0, 2, 0, 0, 0));
    EXPECT_EQ(NameOf(Chest("kept", yaml)->RollChest()), "rare2");
}

TEST_F(ChestTest, DamagedCountersAreMendedAndADamagedRecordCostsOnlyItself)
{
    // Short lists are filled up with zeros and long ones cut to six before the roll adds its
    // Common draw at index 0: [1, 2] ends as [2, 2, 0, 0, 0, 0], and the eight entries lose their
    // two nines. "broken" stands before "other" to show that loading goes on past a bad record.
    BootWith({{"ChestsSaveData", R"({"Chests": [
        {"ChestUID": "short", "RollsTotal": 4, "RollsPerRarityTotal": [1, 2], "RollsPerRarity": [0, 0, 1, 0, 0, 0, 9, 9]},
        {"ChestUID": "broken", "RollsTotal": "many"},
        {"ChestUID": "other", "RollsTotal": 7}]})"}});
    EventRewardChestSO::SetupServices(Container().Resolve<ISaveService>());
    Chest("short", "RewardItems: [{Item: common}]")->RollChest();
    const auto mended = Record("short");
    EXPECT_EQ(mended.RollsTotal, 5);
    EXPECT_THAT(mended.RollsPerRarityTotal, testing::ElementsAre(2, 2, 0, 0, 0, 0));
    EXPECT_THAT(mended.RollsPerRarity, testing::ElementsAre(1, 0, 1, 0, 0, 0));
    EXPECT_EQ(Record("other").RollsTotal, 7);
}

TEST_F(ChestTest, ChestsOfOneNameShareARecordAndNestedChestsGiveTheirOwnEntries)
{
    // A record is keyed by the last part of the address, so both of these count under "box".
    WriteContent("first/box", "{type: EventRewardChestSO, RewardItems: [{Item: common}]}");
    WriteContent("second/box", "{type: EventRewardChestSO, RewardItems: [{Item: common}]}");
    Load<EventRewardChestSO>("first/box")->RollChest();
    Load<EventRewardChestSO>("second/box")->RollChest();
    EXPECT_EQ(Record("box").RollsTotal, 2);

    Chest("inner", "RewardItems: [{Item: rare, Weight: 3}, {Item: epic, Weight: 1}]");
    // The nested chest is opened up into its entries, so its weight of 1000 must not make "common"
    // rare.
    const auto outer = Chest("outer", "RewardItems: [{Item: inner, Weight: 1000}, {Item: common, Weight: 4}]");
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 4000; ++draw) {
        drawn[NameOf(outer->GetRandomReward())] += 1;
    }
    // Weights 3, 1 and 4 of 8; the nested chest's own weight counts for nothing.
    EXPECT_NEAR(drawn["rare"], 1500, 150);
    // The margins are over four standard deviations (about 31, 21 and 32 draws), so a failure by
    // chance is very unlikely.
    EXPECT_NEAR(drawn["epic"], 500, 100);
    EXPECT_NEAR(drawn["common"], 2000, 150);
    EXPECT_EQ(drawn.count("inner"), 0);
    EXPECT_EQ(Record("outer").RollsTotal, 0) << "a draw for show counts nothing";
}

TEST_F(ChestTest, AChestMustHoldSomethingAndNeverItself)
{
    EXPECT_THROW(Chest("empty", "RewardItems: [{Item: common, Weight: 0}]"), std::exception);
    // Both chests are written before either is loaded, and "loop_a" also holds a plain reward, so
    // it is the circle and not an empty list that makes loading throw.
    WriteContent("loop_a", "{type: EventRewardChestSO, RewardItems: [{Item: common}, {Item: loop_b}]}");
    WriteContent("loop_b", "{type: EventRewardChestSO, RewardItems: [{Item: loop_a}]}");
    EXPECT_THROW(Load<EventRewardChestSO>("loop_a"), std::exception);
    EXPECT_THROW(Chest("rigged_chest", "RewardItems: [{Item: common}]\nRiggedRewards: [empty]"), std::exception);
}

TEST_F(ChestTest, OwedSpinsAreKeptUntilTakenAndBelongToTheLastChestWon)
{
    auto& save = Resolve<ISaveService>();
    EXPECT_EQ(ChestSpins::Owed(save), std::nullopt);
    ChestSpins::Owe(save, "wooden");
    ChestSpins::Owe(save, "wooden");
    ReopenAfter(1min);
    auto& reopened = Resolve<ISaveService>();
    EXPECT_EQ(ChestSpins::Owed(reopened), "wooden");
    ChestSpins::Take(reopened, "wooden");
    EXPECT_EQ(ChestSpins::Owed(reopened), "wooden");
    ChestSpins::Take(reopened, "golden");
    EXPECT_EQ(ChestSpins::Owed(reopened), "wooden") << "a spin of another chest takes nothing that is owed";
    // One wooden spin is still owed here. Winning the golden chest replaces it, which is why a
    // single golden spin then leaves nothing owed.
    ChestSpins::Owe(reopened, "golden");
    ChestSpins::Take(reopened, "golden");
    EXPECT_EQ(ChestSpins::Owed(reopened), std::nullopt);
    ChestSpins::Take(reopened, "golden");
    EXPECT_EQ(ChestSpins::Owed(reopened), std::nullopt);
}

TEST(ScaledRewardTest, FollowsTheIncomeAboveItsMinimumAndStaysInRange)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    const float infinity = std::numeric_limits<float>::infinity();
    // Income, multiplier, minimum and expected count. 150 x 0.5 is 75 and rises to the minimum of
    // 100, 10.9 is cut to 10, and NaN falls back to the minimum. Huge values must be capped before
    // the conversion, as turning a float outside the range of int into an int is undefined.
    const std::tuple<float, float, int, int> cases[] = {{150, 0.5F, 100, 100},
                                                        {1000, 0.5F, 100, 500},
                                                        {1e30F, 1, 100, Largest},
                                                        {infinity, 1, 100, Largest},
                                                        {std::nanf(""), 1, 100, 100},
                                                        {-infinity, 1, 100, 100},
                                                        {-5, 2, 3, 3},
                                                        {10.9F, 1, 0, 10}};
    for (const auto& [income, mult, minimum, worth] : cases) {
        EXPECT_EQ(ScaledRewardCount(income, mult, minimum), worth) << income << " x " << mult;
    }
}

} // namespace
} // namespace Testing
