/*
 * Runs the rule on bank prices against the game's real content, with one row of the bank replaced.
 * Each case writes that row, restarts the engine to load it, and compares the set of faults. The
 * outcome therefore also depends on the bank's other rows.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "platform/environment.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's own bank, whose first row a test may write anew.
class BankRulesTest : public EngineTest {
protected:
    void Configure(Engine::Ports&, Engine::ApplicationSettings& settings) override
    {
        settings.contentFolders.push_back(Platform::ContentFolder());
    }

    std::set<std::string> FaultsWithFirstRow(std::string_view row)
    {
        // An extra currency that only the last case sells.
        WriteContent("config/currencies/stars", "{type: MoneyContainer, MoneyKey: Stars}");
        WriteContent("config/bank/coins", row);
        Restart();
        ContentCheck::Inspection inspection;
        ContentCheck::BankCurrenciesArePriced(inspection);
        return inspection.Faults();
    }
};

TEST_F(BankRulesTest, EveryPayingCurrencyIsSoldByExactlyOneRow)
{
    // The three rows are a sound one, one that sells what another row already sells, and one that
    // sells stars and so leaves Coins without a seller. Faults name a currency by its key, not by
    // its address.
    EXPECT_THAT(FaultsWithFirstRow("{type: ExchangeConfig, OutMoney: config/currencies/coins, "
                                   "InMoney: [config/currencies/gems]}"),
                IsEmpty());
    EXPECT_THAT(FaultsWithFirstRow("{type: ExchangeConfig, OutMoney: config/currencies/gems, "
                                   "InMoney: [config/currencies/coins]}"),
                ElementsAre(HasSubstr("two rows of the bank sell DozOduzi")));
    EXPECT_THAT(FaultsWithFirstRow("{type: ExchangeConfig, OutMoney: config/currencies/stars, "
                                   "InMoney: [config/currencies/gems]}"),
                ElementsAre(HasSubstr("the bank takes Coins but has no row that sells it")));
}

} // namespace
} // namespace Testing
