/*
 * Runs the economy rules of the content check against the small economy set up by EconomyTest. A
 * test rewrites single assets or tables and passes a rule to FaultsOf, which loads the content
 * anew and returns what the rule finds. Most tests see the rule pass first, so that a later fault
 * can be put down to the change just made.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "game/economy/balance/bake_balance_data_holder.hpp"
#include "support/economy_test.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EconomyRulesTest : public EconomyTest {
protected:
    std::set<std::string> FaultsOf(void (*rule)(ContentCheck::Inspection&))
    {
        // Files written since the last start are read only now, so each call judges the content as
        // it stands.
        Restart();
        ContentCheck::Inspection inspection;
        rule(inspection);
        return inspection.Faults();
    }
};

TEST_F(EconomyRulesTest, TheFilesMustBeWhatTheCoefficientsGive)
{
    BakedBalance tables;
    // The files are first written from the current coefficients, so they agree. Then `_baseCPS` of
    // one build changes without the files being written again, which is the staleness to be found.
    Load<BakeBalanceDataHolder>("tables")->WriteData(tables);
    WriteContentFile("cps.json", SerializeBalanceTables(tables.BakedDynamicCPS));
    WriteContentFile("prices.json", SerializeBalanceTables(tables.BakedDynamicPrice));
    EXPECT_THAT(FaultsOf(ContentCheck::BalanceTablesAreFresh), IsEmpty());

    WriteContent("rich", "{type: BuildedIdData, _baseCPS: 6}");
    EXPECT_THAT(FaultsOf(ContentCheck::BalanceTablesAreFresh), ElementsAre(HasSubstr("not those of the coefficients")));
}

TEST_F(EconomyRulesTest, TheTablesMustHoldEveryBuildAndItsTopLevel)
{
    const auto rule = ContentCheck::BalanceTablesCoverEveryLevel;
    EXPECT_THAT(FaultsOf(rule), IsEmpty());

    // Builds count from 0, so a Gems row with a single entry holds build 0 and lacks build 1.
    WriteTables("{Money: coins, BuildedData: [plain]}, {Money: gems, BuildedData: [plain]}");
    EXPECT_THAT(FaultsOf(rule), ElementsAre(HasSubstr("'Gems' lack level 40 of build 1")));

    WriteContent("work", "{type: VFXRoomData, Ingridients: [~], Products: [~]}");
    WriteContent("home", "{type: Balancer, _roomName: Home, MoneyContainer: coins, _bakeBalanceDataHolder: tables, "
                         "VFXRoomDatas: [work, work, work]}");
    // Both builds are now in the Coins row, so the fault is about a level that build 0 does not
    // reach, not about a build left out.
    WriteTables("{Money: coins, BuildedData: [plain, plain]}");
    EXPECT_THAT(FaultsOf(rule), ElementsAre(HasSubstr("'Coins' lack level 70 of build 0")));
}

TEST_F(EconomyRulesTest, EachRoomsCurrencyMustHaveAPictureForTheTaps)
{
    const auto rule = ContentCheck::RoomsShowTheirMoney;
    EXPECT_THAT(FaultsOf(rule), ElementsAre(HasSubstr("'Coins' has no MoneyIcon for the taps in 'Home'")));

    // This content has no atlases, so no address is a sprite.
    WriteContent("coins", "{type: MoneyContainer, MoneyKey: Coins, MoneyIcon: ui/icons/coin}");
    EXPECT_THAT(FaultsOf(rule), ElementsAre(HasSubstr("no sprite 'ui/icons/coin'")));
}

TEST_F(EconomyRulesTest, RoomsMustNotShareSaveKeys)
{
    const std::string room = "type: Balancer\nMoneyContainer: gems\n_bakeBalanceDataHolder: tables\n";
    // Starts with a line break because it is appended right after the room's name. Both rooms get
    // the same booster, Fizz.
    const std::string booster = "\nBoosterDatas: {type: BoosterSettings, LocalBoosters: [{Name: Fizz}]}";
    WriteContent("locale/boosters", "Fizz: {en: a, ru: a, kk: a, uk: a, es: a}");
    WriteContent("mill", room + "_roomName: Mill" + booster);
    EXPECT_THAT(FaultsOf(ContentCheck::RoomsKeepApartInSaves), IsEmpty());

    WriteContent("forge", room + "_roomName: Forge" + booster);
    EXPECT_THAT(FaultsOf(ContentCheck::RoomsKeepApartInSaves), ElementsAre(HasSubstr("two boosters")));
    // Written without the booster this time, so the shared room name is the only clash left.
    WriteContent("forge", room + "_roomName: Mill");
    EXPECT_THAT(FaultsOf(ContentCheck::RoomsKeepApartInSaves), ElementsAre(HasSubstr("two rooms")));
}

TEST_F(EconomyRulesTest, ARoomMustBeBoughtInItsOwnCurrencyAndHaveAName)
{
    const std::string room = "type: Balancer\nMoneyContainer: gems\n_bakeBalanceDataHolder: tables\n";
    WriteContent("home", "type: Balancer\nMoneyContainer: coins\n_bakeBalanceDataHolder: tables\n_roomName: Home\n"
                         "_openMoneyKey: Coins");
    WriteContent("mill", room + "_roomName: Mill\n_openMoneyKey: Gems");
    WriteContent("forge", room + "_roomName: Forge\n_openMoneyKey: Coins");
    // Only Mill gets a term here. Forge lacks one from the start, yet the first check lists just
    // its wrong currency; the missing name comes up once the currency is right.
    WriteContent("locale/rooms", "Mill: {en: a, ru: a, kk: a, uk: a, es: a}");
    EXPECT_THAT(FaultsOf(ContentCheck::RoomsCanBeBuilt),
                ElementsAre(HasSubstr("'Forge' earns Gems but is bought with 'Coins'")));

    WriteContent("forge", room + "_roomName: Forge\n_openMoneyKey: Gems");
    EXPECT_THAT(FaultsOf(ContentCheck::RoomsCanBeBuilt), ElementsAre(HasSubstr("no term for the room 'Forge'")));
}

} // namespace
} // namespace Testing
