/*
 * Runs the bank on the game's street: its prices, purchases, drawing, countdown and the exchange
 * rates that change with each period. One test calls the price functions on hand-made currencies,
 * while the others enter the street, open the bank and press its buttons. The bank notes income,
 * balance and rate on the shared currency assets, and the buttons are priced from those notes, so
 * a balance changed behind its back shows up only after a redraw. Tests therefore set balances
 * before entering or opening, or announce the change themselves.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/ui/label.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/game_test.hpp"
#include "game/narrative/roadmap_narrative_record_player.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/roadmap/bank/bank_brain.hpp"
#include "game/roadmap/bank/money_container_extentions.hpp"
#include "services/audio/all_sounds_scene.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using View::BankBrain;
using View::BankUIElement;
using View::ExchangeBtn;

/// Plays no part, so that nothing covers the street.
struct SilentNarratives final : INarrativeService {
    void Play(NarrativeType) override {}
    // The callback is dropped without being called, so anything that waits for a story to end
    // would wait for good.
    void Play(std::string, int, std::function<void()>) override {}
    void SetBlackEffectRect(Ref<Engine::SceneObject>) override {}
};

struct SilentNarrativesInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<SilentNarratives>().As<INarrativeService>();
        builder.Register<RoadmapNarrativeRecordPlayer>();
    }
};
// Registration lets the boot list below name this installer by its type, without a content file.
ENGINE_REGISTER_ASSET(SilentNarrativesInstaller);

/// The game's street and bank. Row 0 sells Coins and row 1 DozOduzi; the first button of row 1 pays in Coins.
class BankTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        BootGame();
    }

    // Kept apart from SetUp so that a test can restart and boot again with the same installers.
    void BootGame()
    {
        Boot("config/installers/economy, config/installers/rewards, {type: SilentNarrativesInstaller}, "
             "config/installers/skins");
    }

    void EnterStreet()
    {
        Finish(Screens().ShowScreen<IRoadmapScreen>());
        RunFor(600ms);
    }

    void LeaveStreet()
    {
        Finish(Screens().HideCurrentScreen());
        // Waits until the bank is gone and not merely hidden, since a living one would go on
        // answering the end of a period.
        RunUntil([] { return !Find<BankBrain>(); });
    }

    void OpenBank()
    {
        Bank().Open();
        RunFor(400ms);
    }

    /// The sounds that ring now. They are let ring out first, so that only those of what follows are heard.
    std::vector<std::string> SoundsOf(Engine::FunctionRef<void()> action)
    {
        // This also moves the game three seconds on, which counts towards the current bank period.
        RunFor(3s);
        action();
        std::vector<std::string> names;
        for (const auto& scene : Scenes().FindAll<IAllSoundsScene>()) {
            for (const auto& source : scene->SoundSources()) {
                if (source->IsPlaying()) {
                    // Takes the part after the last slash. An address without one is kept whole,
                    // because npos + 1 is 0.
                    const std::string& address = source->Clip().Address();
                    names.push_back(address.substr(address.rfind('/') + 1));
                }
            }
        }
        return names;
    }

    void Press(const ExchangeBtn& button) { Tap(button.Object().Transform().WorldBounds().Center()); }

    /// What the button of that row would charge now.
    static float PriceOf(int row, int index = 0)
    {
        // The price function also reports which arrow to draw, and that result is ignored here.
        BankArrow arrow{};
        return MoneyContainerExtentions::GetBankPrice(*Button(row, index).Config(), Bus(),
                                                      *Find<BankUIElement>(row)->Config()->OutMoney, arrow);
    }

    static Asset<MoneyContainer> Currency(std::string_view name)
    {
        // Gives the same loaded asset that the bank writes to, so a test can hold it and watch its
        // rate change. After a restart it has to be loaded again.
        return Engine::Runtime::Get<Engine::Content>().Load<MoneyContainer>(fmt::format("config/currencies/{}", name));
    }

    static std::string TextOf(const ExchangeBtn& button)
    {
        return button.Object().GetComponentsInChildren<Engine::Label>().front()->Text();
    }

    static BankBrain& Bank() { return *Find<BankBrain>(); }
    /// The first button of each row pays in its first currency.
    static ExchangeBtn& Button(int row, int index = 0) { return *Find<ExchangeBtn>(3 * row + index); }
    static bool ShowsMax(int row) { return Find<BankUIElement>(row)->Object().FindDescendant("Full")->IsActiveSelf(); }
    static View::IMainScreenService& Screens() { return Resolve<View::IMainScreenService>(); }
    static IBusService& Bus() { return Resolve<IBusService>(); }
};

TEST_F(BankTest, PricesFollowTheIncomeAndBalanceOfThePayingCurrency)
{
    MoneyContainer payer;
    MoneyContainer bought;
    bought.CPSMultiplierForBank = 20;
    const struct {
        float costRate, rate, cps, balance;
        float price;
        BankArrow arrow;
    } cases[] = {
        {3, 0, 0, 0, 100, BankArrow::Unchanged}, // 60 is raised to the least price
        {7, 0, 0, 0, 140, BankArrow::Unchanged},          {1, 0, 100, 1000, 2110, BankArrow::Unchanged},
        {1, 50, 100, 1000, 2160, BankArrow::Raised},      {1, -50, 100, 1000, 2060, BankArrow::Lowered},
        {1, -10, 100, 1000, 2100, BankArrow::Unchanged}, // within a tenth of the income
        {1, -2200, 100, 1000, 100, BankArrow::Unchanged}, {1, 0, 0, 1e30F, MoneyLimit, BankArrow::Unchanged},
    };
    // The cost rate times 20 comes first: 7 gives 140. With an income of 100 and a balance of 1000
    // the sum is 20 + 2000 + 90, the last being 9% of the balance, which makes 2110. The
    // additional rate is added on top. An arrow needs a rate beyond a tenth of the income, and a
    // price raised to 100 shows none, even with a rate of -2200.
    for (const auto& [costRate, rate, cps, balance, price, arrow] : cases) {
        payer.MoneyCostRate = costRate;
        payer.AdditionalRate = rate;
        payer.CachedBankCPS = cps;
        payer.CachedBankCount = balance;
        BankArrow drawn{};
        EXPECT_FLOAT_EQ(MoneyContainerExtentions::GetBankPrice(payer, Bus(), bought, drawn), price)
            << rate << " " << cps;
        EXPECT_EQ(drawn, arrow) << rate << " " << cps;
    }

    // The amount bought is the output rate plus the income of the bought currency, 40 + 2.5, and
    // is held between 1 and MoneyLimit. The payer's huge rate is there to show that it has no
    // effect.
    payer.AdditionalRate = 1e6F;
    bought.MoneyOutputRate = 40;
    bought.CachedBankCPS = 2.5F;
    EXPECT_FLOAT_EQ(MoneyContainerExtentions::GetBankBuy(payer, Bus(), bought), 42.5F) << "the rate is not the payer's";
    bought.MoneyOutputRate = 0;
    bought.CachedBankCPS = 0;
    EXPECT_EQ(MoneyContainerExtentions::GetBankBuy(payer, Bus(), bought), 1);
    bought.MoneyOutputRate = 1e30F;
    EXPECT_EQ(MoneyContainerExtentions::GetBankBuy(payer, Bus(), bought), MoneyLimit);
}

// Without income a purchase of DozOduzi costs the least price, 100 Coins, whatever the balance below 889.
TEST_F(BankTest, APriceOfTheWholeBalanceBuysAndOneAboveItIsRefused)
{
    Bus().ForceCoins("Coins", 100);
    EnterStreet();
    OpenBank();
    ASSERT_EQ(PriceOf(1), 100);
    EXPECT_TRUE(Button(1).IsEnable());
    // The space is compared too, so that a longer number starting with the same digits would not
    // pass.
    EXPECT_EQ(TextOf(Button(1)).substr(0, 4), "100 ");
    EXPECT_THAT(SoundsOf([this] { Press(Button(1)); }), UnorderedElementsAre("clinking_of_coins", "buy"));
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 0);
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), Currency("gems")->MoneyOutputRate);

    Bus().ForceCoins("Coins", 99);
    // ForceCoins changes the balance silently, so the change is announced here to make the open
    // bank redraw its buttons.
    Bus().OnUpdateMoneyValue();
    EXPECT_FALSE(Button(1).IsEnable());
    EXPECT_THAT(SoundsOf([this] { Press(Button(1)); }), ElementsAre("deny", "deny"));
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 99);
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), Currency("gems")->MoneyOutputRate);
}

TEST_F(BankTest, NothingIsPaidForACurrencyAtItsCapAndTheLastPurchaseStopsThere)
{
    Bus().SetCoinsMax("DozOduzi", 50);
    Bus().ForceCoins("DozOduzi", 30);
    Bus().ForceCoins("Coins", 1000);
    EnterStreet();
    OpenBank();
    EXPECT_FALSE(ShowsMax(1));
    // Read before the press, because the price depends on the paying balance, which the purchase
    // lowers.
    const float price = PriceOf(1);
    Press(Button(1));
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 1000 - price) << "the whole price, though only 20 fitted";
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), 50);
    EXPECT_TRUE(ShowsMax(1));
    EXPECT_FALSE(Button(1).IsEnable());

    EXPECT_THAT(SoundsOf([this] { Press(Button(1)); }), ElementsAre("deny", "deny"));
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 1000 - price);
}

TEST_F(BankTest, NothingIsPaidForAnAmountThatABalanceTooLargeWouldLoseInItsRounding)
{
    // At 2^40 a balance moves by 2^17 at the least, and a purchase of DozOduzi gives 40.
    constexpr float Huge = 0x1p40F;
    // The step of 2^17 is 131072, and 40 is far below half of it, so the sum would round back to
    // the same balance and the player would pay for nothing.
    Bus().ForceCoins("DozOduzi", Huge);
    Bus().ForceCoins("Coins", 1000);
    EnterStreet();
    OpenBank();
    EXPECT_FALSE(Button(1).IsEnable());
    EXPECT_THAT(SoundsOf([this] { Press(Button(1)); }), ElementsAre("deny", "deny"));
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), 1000);
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), Huge);
}

// DozOduzi pay for Coins in row 0, but are priced by what row 1 notes of them: a balance of 5000 makes 470.
TEST_F(BankTest, EveryRowDrawsBeforeAnyButtonShowsThePriceItCharges)
{
    EnterStreet();
    EXPECT_EQ(TextOf(Button(0)).substr(0, 4), "100 ");
    Bus().ForceCoins("DozOduzi", 5000);
    // Long enough for a bank period to end, which makes the closed bank note the new balance: 9%
    // of 5000 is 450, and 20 more give 470. A button drawn before row 1 had noted it would still
    // show the old price.
    RunFor(20s);
    EXPECT_EQ(TextOf(Button(0)).substr(0, 4), "470 ") << "drawn with the new rates, before the bank opens";
    OpenBank();
    const float price = PriceOf(0);
    EXPECT_FLOAT_EQ(price, 470);
    Press(Button(0));
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), 5000 - price);
}

TEST_F(BankTest, OpeningRedrawsWhatChangedWithoutAWord)
{
    EnterStreet();
    OpenBank();
    EXPECT_FALSE(Button(1).IsEnable());
    Bank().Close().Forget();
    RunFor(400ms);
    EXPECT_FALSE(Bank().IsOpen());

    // The balance changes while the bank is closed and nothing announces it, so opening has to
    // refresh both the buttons and the amount at the top.
    Bus().ForceCoins("Coins", 10000);
    OpenBank();
    EXPECT_TRUE(Button(1).IsEnable());
    EXPECT_EQ(Bank().Object().FindDescendant("Coins")->FindDescendant("Amount")->GetComponent<Engine::Label>()->Text(),
              "10 K");
}

// The period was set an hour ahead, by a clock that has since been put back.
TEST_F(BankTest, TheCountdownRunsWhileTheBankIsOpen)
{
    // The timer has to be set before the street is entered, so that the bank finds this period
    // instead of starting its own.
    Bus().SetTimer("bank_update", Time::Now() + 1h, 20s);
    EnterStreet();
    OpenBank();
    const Engine::Label& countdown = *Find<BankBrain>()->Object().FindDescendant("Time")->GetComponent<Engine::Label>();
    // About a second of the twenty has run by now. If the hour ahead were counted in, the label
    // would start above an hour.
    EXPECT_EQ(countdown.Text(), "00:00:19");
    RunFor(5s);
    EXPECT_EQ(countdown.Text(), "00:00:14");
    Bank().Close().Forget();
    RunFor(2s);
    EXPECT_EQ(countdown.Text(), "00:00:14") << "it stops when the bank closes";
}

// With an income the rates are drawn from a range, so equal draws mean equal seeds.
TEST_F(BankTest, TheRatesLastForOnePeriodOfTheRunAndNotIntoTheNext)
{
    Bus().UpdateCPSIncrease("Coins", "Korrik", 1000);
    const Asset<MoneyContainer> coins = Currency("coins");
    // 0 stands for no rates drawn yet. Drawn seeds lie from 1 up to, but not including, SeedLimit,
    // so the two cannot be confused.
    EXPECT_EQ(BankBrain::CurrentExchangeSeed(), 0);
    EnterStreet();
    const int seed = BankBrain::CurrentExchangeSeed();
    const float rate = coins->AdditionalRate;
    EXPECT_GE(seed, 1);
    EXPECT_LT(seed, BankBrain::SeedLimit);
    EXPECT_NE(rate, 0);
    EXPECT_EQ(coins->CachedBankCPS, 1000);

    LeaveStreet();
    // Well within the period of twenty seconds, so the new bank has to reuse the seed and arrive
    // at the same rate.
    RunFor(5s);
    EnterStreet();
    EXPECT_EQ(BankBrain::CurrentExchangeSeed(), seed);
    EXPECT_EQ(coins->AdditionalRate, rate);

    RunFor(20s);
    const int nextSeed = BankBrain::CurrentExchangeSeed();
    EXPECT_NE(nextSeed, seed);
    EXPECT_NE(coins->AdditionalRate, rate);

    LeaveStreet();
    // Longer than a period, but a new seed is drawn only while a bank exists, so the change waits
    // until the street is entered again.
    RunFor(30s);
    EXPECT_EQ(BankBrain::CurrentExchangeSeed(), nextSeed) << "no bank listened";
    EnterStreet();
    EXPECT_NE(BankBrain::CurrentExchangeSeed(), nextSeed) << "the period had passed";

    // The seed belongs to the class and not to a bank, so it outlives a visit to the street, but a
    // restart has to clear it together with the rates on the assets.
    Restart();
    BootGame();
    EXPECT_EQ(BankBrain::CurrentExchangeSeed(), 0);
    EXPECT_EQ(Currency("coins")->AdditionalRate, 0);
}

// Two buttons for three currencies, and the third is not offered.
TEST_F(BankTest, ARowOffersNoMoreCurrenciesThanItHasButtons)
{
    // Replaces the row's prefab. SetUp has already booted the game with the usual one, so the
    // restart below is needed for the new one to be loaded.
    WriteContent("prefabs/roadmap/bank_row", R"(
name: BankRow
rect: {size: [0, 276]}
BankUIElement: {_outMoney: Amount, _exchangeBtns: [First, Second], MAXLable: Full}
children:
  - {name: Amount, Label: {}}
  - {name: Full, active: false}
  - {name: First, prefab: prefabs/roadmap/bank_button}
  - {name: Second, prefab: prefabs/roadmap/bank_button})");
    Restart();
    BootGame();
    Bus().ForceCoins("Coins", 1000);
    EnterStreet();
    OpenBank();
    constexpr int Rows = 5;
    for (int row = 0; row < Rows; ++row) {
        const auto& paying = Find<BankUIElement>(row)->Config()->InMoney;
        // Stops the test before the indexing below if the configuration changes, and proves that a
        // third currency exists to be left out.
        ASSERT_EQ(paying.size(), 3);
        // With two buttons to a row the stride is 2 instead of the fixture's 3, so Button cannot
        // be used here.
        EXPECT_EQ(Find<ExchangeBtn>(2 * row)->Config(), paying[0]);
        EXPECT_EQ(Find<ExchangeBtn>(2 * row + 1)->Config(), paying[1]);
    }
    // Five rows and ten buttons are the whole bank, so the third currency has not gained a button
    // elsewhere.
    EXPECT_EQ(Find<BankUIElement>(Rows), nullptr);
    EXPECT_EQ(Find<ExchangeBtn>(2 * Rows), nullptr);
}

} // namespace
} // namespace Testing
