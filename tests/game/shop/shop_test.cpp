#include "engine/assets/asset_type.hpp"
#include "engine/assets/content.hpp"
#include "engine/core/runtime.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/resources/energy_service.hpp"
#include "game/game_test.hpp"
#include "game/shop/cards/product_card_view.hpp"
#include "game/shop/products/product_kinds.hpp"
#include "game/shop/screen/shop_screen.hpp"
#include "services/daily/daily_counter_service.hpp"

#include <map>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using Quorbel::IDailyCounterService;

struct FakeEnergy final : IEnergyService {
    ReactiveProperty<double> value{0};
    ReactiveProperty<TimeSpan> timer;
    const ReactiveProperty<double>& Value() const override { return value; }
    double MaxLimit() const override { return 1000; }
    const ReactiveProperty<TimeSpan>& RestorationTimer() const override { return timer; }
    double SetValue(double v) override
    {
        value.Set(std::clamp(v, 0.0, MaxLimit()));
        return value.Value();
    }
    double Increase(double v) override { return SetValue(value.Value() + v); }
    double Decrease(double v) override { return SetValue(value.Value() - v); }
};

struct FakeResources final : IPlayerResourcesService {
    std::map<EPlayerResourceType, ReactiveProperty<std::uint64_t>> values;
    const ReactiveProperty<std::uint64_t>& GetValue(EPlayerResourceType type) const override
    {
        return const_cast<FakeResources*>(this)->values[type];
    }
    std::uint64_t GetMaxLimit(EPlayerResourceType) const override { return 100; }
    std::uint64_t GetMinLimit(EPlayerResourceType) const override { return 0; }
    std::uint64_t SetValue(EPlayerResourceType type, std::uint64_t value) override
    {
        values[type].Set(std::min<std::uint64_t>(value, 100));
        return values[type].Value();
    }
    std::uint64_t Increase(EPlayerResourceType type, std::uint64_t delta) override
    {
        return SetValue(type, GetValue(type).Value() + delta);
    }
    std::uint64_t Decrease(EPlayerResourceType type, std::uint64_t delta) override
    {
        return SetValue(type, GetValue(type).Value() - std::min(delta, GetValue(type).Value()));
    }
    bool DecreaseIfLargerOrEqual(EPlayerResourceType type, std::uint64_t delta) override
    {
        if (GetValue(type).Value() < delta) {
            return false;
        }
        Decrease(type, delta);
        return true;
    }
};

struct FakeRewardsStorage final : IBigShopRewardsStorage {
    ReactiveProperty<int> count{3};
    bool ExistAnyRewards() const override { return count.Value() > 0; }
    const ReactiveProperty<int>& GetValue(ERewardType) const override { return count; }
    void SetStartValues() override {}
    bool TryDecreaseResource(ERewardType, int value) override
    {
        if (count.Value() < value) {
            return false;
        }
        count.Set(count.Value() - value);
        return true;
    }
    std::optional<int> TryGetLimit(ERewardType type) const override
    {
        return type == ERewardType::None ? std::nullopt : std::optional(5);
    }
};

/// The dialog as its caller sees it: what it was set up with, and its three buttons.
struct FakeDialog final : View::IConfirmationPopup {
    std::shared_ptr<int> life = std::make_shared<int>();
    std::string header;
    std::string price;
    bool timer = false;
    std::function<void()> ok;
    Task<> InitializeAsync() override { co_return; }
    Task<> Show() override { co_return; }
    Task<> Hide() override { co_return; }
    void Add(Subscription) override {}
    Engine::LifeToken Life() const override { return life; }
    void SetupPopup(View::ProductReward, std::string newHeader, std::string, Engine::Sprite, std::string newPrice,
                    bool showEnergyTimer, std::function<void()> onOk, std::function<void()>,
                    std::function<void()>) override
    {
        header = std::move(newHeader);
        price = std::move(newPrice);
        timer = showEnergyTimer;
        ok = std::move(onOk);
    }
};

struct FakeLittlePopups final : View::ILittlePopupService {
    FakeDialog dialog;
    bool isShown = false;
    Task<Ref<UiScenes::IUiScreen>> ShowScreenByType(std::type_index,
                                                    Brindlework::Setup<UiScenes::IUiScreen> setup) override
    {
        isShown = true;
        setup(dialog);
        co_return Ref<UiScenes::IUiScreen>(&dialog, dialog.life);
    }
    Task<> HideCurrentScreen() override
    {
        isShown = false;
        co_return;
    }
};

struct FakeShopServicesInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<FakeEnergy>().As<FakeEnergy, IEnergyService>();
        builder.Register<FakeResources>().As<FakeResources, IPlayerResourcesService>();
        builder.Register<FakeRewardsStorage>().As<FakeRewardsStorage, IBigShopRewardsStorage>();
        builder.Register<FakeLittlePopups>().As<FakeLittlePopups, View::ILittlePopupService>();
    }
};
ENGINE_REGISTER_ASSET(FakeShopServicesInstaller);

constexpr std::pair<std::string_view, std::string_view> Products[] = {
    {"energy",
     R"({type: EnergyProduct, _cardTemplate: prefabs/shop/resource_card, _icon: shop/energy, _localizationTermName: shop_energy_name, _dailyCounterId: energy, _price: 10})"},
    {"free_money",
     R"({type: MoneyForFreeProduct, _cardTemplate: prefabs/shop/product_card, _icon: shop/coins, _localizationTermName: shop_free_money_name, _currencyId: Coins, _rewardMultiplier: 2, _minReward: 5, _restrictDailyPurchases: true, _dailyLimit: 1, _dailyCounterId: free_money})"},
    {"advert_money",
     R"({type: MoneyForWatchingAdsProduct, _cardTemplate: prefabs/shop/product_card, _icon: shop/coins, _localizationTermName: shop_advert_money_name, _currencyId: Coins, _rewardMultiplier: 10, _adRewardTag: shop})"},
    {"free_bucks",
     R"({type: ResourceForFreeProduct, _cardTemplate: prefabs/shop/resource_card, _icon: shop/bucks, _localizationTermName: shop_free_resource_name, _resourceType: Bucks, _prizeAmount: 7, _restrictDailyPurchases: true, _dailyLimit: 3, _dailyCounterId: bucks})"},
    {"advert_bucks",
     R"({type: ResourceForWatchingAdsProduct, _cardTemplate: prefabs/shop/resource_card, _icon: shop/bucks, _localizationTermName: shop_advert_resource_name, _resourceType: Bucks, _resourceAmount: 12, _adRewardTag: shop})"},
};

class ShopTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (const auto& [name, yaml] : Products) {
            WriteContent(fmt::format("test/{}", name), yaml);
        }
        Boot("config/installers/economy, {type: FakeShopServicesInstaller}");
        Resolve<IBusService>().AddCoins("Coins", 0);
    }

    static Ref<Engine::Container> Resolver() { return Find<::Zarnoc::SceneInstaller>()->GetContainer(); }

    static Asset<ADailyRestrictedProduct> Product(std::string_view name)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<ADailyRestrictedProduct>(fmt::format("test/{}", name));
    }

    template <class T>
    T Run(const Task<T>& task)
    {
        return Finish(task);
    }

    void EndAdvert(AdvertisementStatus status)
    {
        Resolve<FakeAdverts>().rewardedEnd.Emit(status);
        RunFrames();
    }
};

TEST_F(ShopTest, EachKindNamesPricesPaysAndRewards)
{
    auto& energy = Resolve<FakeEnergy>();
    auto& resources = Resolve<FakeResources>();
    energy.SetValue(999);
    resources.SetValue(EPlayerResourceType::Coins, 9);

    const auto energyProduct = Product("energy");
    EXPECT_EQ(energyProduct->GetNameText(Resolver()), "Energy ×1000");
    EXPECT_EQ(energyProduct->GetPriceText(Resolver()), "10");
    EXPECT_TRUE(Run(energyProduct->IsAvailableAsync(Resolver())));
    // Nine of the ten: nothing is taken, nothing granted.
    EXPECT_FALSE(Run(energyProduct->MakePaymentAsync(Resolver(), {})));
    EXPECT_EQ(resources.GetValue(EPlayerResourceType::Coins).Value(), 9U);
    resources.SetValue(EPlayerResourceType::Coins, 10);
    EXPECT_TRUE(Run(energyProduct->MakePaymentAsync(Resolver(), {})));
    Run(energyProduct->GiveRewardAsync(Resolver(), {}));
    EXPECT_EQ(energy.Value().Value(), 1000);
    EXPECT_EQ(energyProduct->GetPriceText(Resolver()), "Max");
    EXPECT_FALSE(Run(energyProduct->IsAvailableAsync(Resolver())));

    const auto freeBucks = Product("free_bucks");
    EXPECT_EQ(freeBucks->GetPriceText(Resolver()), "Free");
    EXPECT_TRUE(Run(freeBucks->MakePaymentAsync(Resolver(), {})));
    Run(freeBucks->GiveRewardAsync(Resolver(), {}));
    EXPECT_EQ(resources.GetValue(EPlayerResourceType::Bucks).Value(), 7U);

    const auto advertBucks = Product("advert_bucks");
    EXPECT_EQ(advertBucks->GetNameText(Resolver()), "Bucks ×12");
    std::vector<std::string> messages;
    const auto record = [&](std::string message) { messages.push_back(std::move(message)); };
    auto cancelled = advertBucks->MakePaymentAsync(Resolver(), record);
    EndAdvert(AdvertisementStatus::NotLoaded);
    EXPECT_FALSE(Run(cancelled));
    EXPECT_TRUE(messages.empty());

    const auto advertMoney = Product("advert_money");
    auto notLoaded = advertMoney->MakePaymentAsync(Resolver(), record);
    EndAdvert(AdvertisementStatus::NotLoaded);
    EXPECT_FALSE(Run(notLoaded));
    EXPECT_EQ(messages, std::vector<std::string>{Engine::Term("ad_not_loaded").Translate()});
    auto completed = advertMoney->MakePaymentAsync(Resolver(), record);
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_TRUE(Run(completed));
}

TEST_F(ShopTest, TheDailyLimitStopsAResourceButNotMoney)
{
    const auto bucks = Product("free_bucks");
    std::vector<bool> shown;
    const Subscription watching =
        bucks->GetProductAvailability(Resolver()).Subscribe([&](bool available) { shown.push_back(available); });
    for (int take = 0; take < 3; ++take) {
        EXPECT_TRUE(Run(bucks->IsAvailableAsync(Resolver())));
        Run(bucks->GiveRewardAsync(Resolver(), {}));
    }
    EXPECT_FALSE(Run(bucks->IsAvailableAsync(Resolver())));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
    Resolve<IDailyCounterService>().Reset("bucks");
    EXPECT_TRUE(Run(bucks->IsAvailableAsync(Resolver())));
    EXPECT_EQ(shown.back(), true);

    // A money product is never held back, but each take still counts.
    const auto money = Product("free_money");
    for (int take = 0; take < 2; ++take) {
        EXPECT_TRUE(Run(money->IsAvailableAsync(Resolver())));
        Run(money->GiveRewardAsync(Resolver(), {}));
    }
    EXPECT_EQ(Resolve<IDailyCounterService>().GetCounter("free_money").Value(), 2U);
    EXPECT_EQ(Resolve<IBusService>().GetCurrentCoins("Coins"), 10);
}

TEST_F(ShopTest, MoneyRewardsFollowTheIncomeWithAFloorAndNeedACurrency)
{
    const std::tuple<float, float, std::uint64_t, float> cases[] = {{0, 1, 1, 1}, {250, 4, 1, 1000}, {3, 2, 10, 10}};
    for (const auto& [income, multiplier, floor, amount] : cases) {
        Resolve<IBusService>().UpdateCPSIncrease("Coins", "test",
                                                 income - Resolve<IBusService>().GetCurrentCPS("Coins"));
        EXPECT_EQ(Run(MoneyProductUtil::CalculateRewardAmount(Resolver(), multiplier, floor, "Coins")), amount);
    }
    Run(MoneyProductUtil::GiveRewardAsync(Resolver(), " ", 1, 5));
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Money type is undefined!")));
}

TEST(GroupedNumberTest, GroupsThousandsAsEachLanguageWrites)
{
    using Quorbel::Util::FormatGroupedNumber;
    const std::tuple<double, const char*, const char*> cases[] = {
        {12345, "en", "12,345"},
        {12345, "ru", "12\u202F345"},
        {12345, "kk", "12\u202F345"},
        {12345, "uk", "12\u202F345"},
        {12345, "es", "12.345"},
        {999.5, "en", "1,000"},
        {0, "en", "0"},
        {-1234567, "en", "-1,234,567"},
        {123, "es", "123"},
        {1e30, "en", "18,446,744,073,709,549,568"},
    };
    for (const auto& [number, language, text] : cases) {
        EXPECT_EQ(FormatGroupedNumber(number, language), text) << number << " " << language;
    }
}

} // namespace
} // namespace Testing
