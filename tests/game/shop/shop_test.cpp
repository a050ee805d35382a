/*
 * Exercises the shop from single products through cards to the whole screen, with fakes for
 * energy, resources, daily rewards and the dialog. SetUp writes the products as content and boots
 * with an installer that registers the fakes, so a product and a test work on the same objects.
 * Card makes one card from its prefab and lets a product fill it; presses, advert endings and
 * frames then carry a purchase through payment and reward. ShopScreenTest puts a database and the
 * screen around the same products.
 */
#include "engine/assets/asset_type.hpp"
#include "engine/assets/content.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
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

// Energy in memory, held between 0 and 1000. Increase and Decrease go through SetValue and share
// its bounds, so 999 plus 1000 ends at 1000.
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

// Resources in memory, each held between 0 and 100. A type that was never set counts as 0.
struct FakeResources final : IPlayerResourcesService {
    std::map<EPlayerResourceType, ReactiveProperty<std::uint64_t>> values;
    const ReactiveProperty<std::uint64_t>& GetValue(EPlayerResourceType type) const override
    {
        // Looking up a missing type adds it at zero, which a const map does not allow, hence the
        // cast. A map does not move its entries when it grows, so a reference given out earlier
        // stays good for those who watch it.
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
        // Takes no more than there is, because an unsigned amount below zero would wrap to a huge
        // one: 3 less 5 leaves 0.
        return SetValue(type, GetValue(type).Value() - std::min(delta, GetValue(type).Value()));
    }
    bool DecreaseIfLargerOrEqual(EPlayerResourceType type, std::uint64_t delta) override
    {
        // All or nothing: with 9 left, a request for 10 changes nothing.
        if (GetValue(type).Value() < delta) {
            return false;
        }
        Decrease(type, delta);
        return true;
    }
};

// One counter serves all reward types. It starts at 3 with a limit of 5, which a card shows as
// "3/5".
struct FakeRewardsStorage final : IBigShopRewardsStorage {
    ReactiveProperty<int> count{3};
    bool ExistAnyRewards() const override { return count.Value() > 0; }
    const ReactiveProperty<int>& GetValue(ERewardType) const override { return count; }
    // Does nothing, so a refill cannot disturb the count that a test has set.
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
    // The dialog is a member of the popup service and not a scene object, so it brings its own
    // token of life, which ends with it.
    std::shared_ptr<int> life = std::make_shared<int>();
    std::string header;
    std::string price;
    bool timer = false;
    std::function<void()> ok;
    std::function<void()> advert;
    Task<> InitializeAsync() override { co_return; }
    Task<> Show() override { co_return; }
    Task<> Hide() override { co_return; }
    void Add(Subscription) override {}
    Engine::LifeToken Life() const override { return life; }
    // Keeps what a test reads or calls later. A second setup replaces the callbacks of the first.
    void SetupPopup(View::ProductReward, std::string newHeader, std::string, Engine::Sprite, std::string newPrice,
                    bool showEnergyTimer, std::function<void()> onOk, std::function<void()> onAdvert,
                    std::function<void()>) override
    {
        header = std::move(newHeader);
        price = std::move(newPrice);
        timer = showEnergyTimer;
        ok = std::move(onOk);
        advert = std::move(onAdvert);
    }
};

struct FakeLittlePopups final : View::ILittlePopupService {
    FakeDialog dialog;
    bool isShown = false;
    Task<Ref<UiScenes::IUiScreen>> ShowScreenByType(std::type_index,
                                                    Brindlework::Setup<UiScenes::IUiScreen> setup) override
    {
        isShown = true;
        // The same dialog is set up whatever type of screen is asked for.
        setup(dialog);
        co_return Ref<UiScenes::IUiScreen>(&dialog, dialog.life);
    }
    Task<> HideCurrentScreen() override
    {
        // Only the flag changes: the header and the callbacks stay as the last setup left them.
        isShown = false;
        co_return;
    }
};

struct FakeShopServicesInstaller final : ::Zarnoc::AScriptableInstaller {
    void Install(Engine::ContainerBuilder& builder) override
    {
        // Each fake is registered under its own type as well as its interface, so a test can reach
        // the members that the interface does not have.
        builder.Register<FakeEnergy>().As<FakeEnergy, IEnergyService>();
        builder.Register<FakeResources>().As<FakeResources, IPlayerResourcesService>();
        builder.Register<FakeRewardsStorage>().As<FakeRewardsStorage, IBigShopRewardsStorage>();
        builder.Register<FakeLittlePopups>().As<FakeLittlePopups, View::ILittlePopupService>();
    }
};
// Registered by name, so that the text given to Boot can ask for it by type.
ENGINE_REGISTER_ASSET(FakeShopServicesInstaller);

/// A product that is never listed, and counts the cards it is asked to fill.
struct HiddenProduct final : ARerudarProduct {
    // Static because the product is created from content, out of the test's reach. It outlives a
    // test, so whoever reads it sets it to zero first.
    static inline int setUps = 0;
    Task<> GiveRewardAsync(Ref<Engine::Container>, CancellationToken) override { co_return; }
    Task<bool> IsAvailableAsync(Ref<Engine::Container>) override { co_return true; }
    Task<bool> MakePaymentAsync(Ref<Engine::Container>, ProductErrorCallback) override { co_return true; }
    // Not accessible although it is available: the first decides whether the product is listed,
    // the second whether it can be taken.
    Task<bool> IsAccessibleAsync(Ref<Engine::Container>) override { co_return false; }
    Task<> InitViewAsync(Ref<Engine::Container>, Ref<AShopProductComponent>) override
    {
        ++setUps;
        co_return;
    }
    std::string GetPriceText(Ref<Engine::Container>) override { return {}; }
    ENGINE_FIELDS(HiddenProduct, (ARerudarProduct), )
};
ENGINE_REGISTER_ASSET(HiddenProduct);

// Names and contents of the products that SetUp writes under test/. The tests rely on these
// numbers: energy costs 10, free bucks give 7 up to three times a day, free money gives at least
// 5, and the gated offer wants an income of 100 and checks it every 5 seconds.
constexpr std::pair<std::string_view, std::string_view> Products[] = {
    {"energy",
     R"({type: EnergyProduct, _cardTemplate: prefabs/shop/resource_card, _icon: shop/energy, _localizationTermName: shop_energy_name, _dailyCounterId: energy, _price: 10})"},
    {"free_money",
     R"({type: MoneyForFreeProduct, _cardTemplate: prefabs/shop/product_card, _icon: shop/coins, _localizationTermName: shop_free_money_name, _currencyId: Coins, _rewardMultiplier: 2, _minReward: 5, _restrictDailyPurchases: true, _dailyLimit: 1, _dailyCounterId: free_money})"},
    {"advert_money",
     R"({type: MoneyForWatchingAdsProduct, _cardTemplate: prefabs/shop/product_card, _icon: shop/coins, _localizationTermName: shop_advert_money_name, _currencyId: Coins, _rewardMultiplier: 10, _adRewardTag: shop})"},
    {"free_bucks",
     R"({type: ResourceForFreeProduct, _cardTemplate: prefabs/shop/resource_card, _icon: shop/spanner, _localizationTermName: shop_free_resource_name, _resourceType: Bucks, _prizeAmount: 7, _restrictDailyPurchases: true, _dailyLimit: 3, _dailyCounterId: bucks})"},
    {"gated_money",
     R"({type: MoneyForWatchingAdsProductDependingOnOtherMoneyRate, _cardTemplate: prefabs/shop/product_card, _icon: shop/gems, _localizationTermName: shop_bonus_money_name, _localizationTermUnavailable: shop_rate_too_low, _currencyId: Coins, _adRewardTag: shop, _anotherCurrencyId: DozOduzi, _minAnotherCurrencyGainRate: 100, _checkPeriodInSeconds: 5})"},
    {"hidden", R"({type: HiddenProduct, _cardTemplate: prefabs/shop/product_card, _icon: shop/coins})"},
    {"advert_bucks",
     R"({type: ResourceForWatchingAdsProduct, _cardTemplate: prefabs/shop/resource_card, _icon: shop/spanner, _localizationTermName: shop_advert_resource_name, _resourceType: Bucks, _resourceAmount: 12, _adRewardTag: shop})"},
};

class ShopTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (const auto& [name, yaml] : Products) {
            // Written before the boot, so that the products are in place for whatever loads them
            // afterwards.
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

    // Ends the advert that is under way. Call it after the press or payment that began it; the
    // frames then let the waiting purchase go on.
    void EndAdvert(AdvertisementStatus status)
    {
        Resolve<FakeAdverts>().rewardedEnd.Emit(status);
        RunFrames();
    }

    /// A card from its prefab, injected before it wakes as the shop screen makes one, and filled by the product unless
    /// none is named.
    template <class TCard>
    TCard& Card(std::string_view prefab, std::string_view product = {}, std::string_view name = "Card")
    {
        LoadScene(fmt::format("[{{name: {}, active: false, prefab: {}}}]", name, prefab));
        // The prefab was loaded inactive for this: once awake, the card already has its services.
        Engine::InjectTree(*Resolver(), Object(name));
        Object(name).SetActive(true);
        auto& card = *Object(name).GetComponent<TCard>();
        if (!product.empty()) {
            Run(Product(product)->InitViewAsync(Resolver(), Ref<AShopProductComponent>(card)));
        }
        return card;
    }

    /// An object by its way down from an object of any name, such as "Action/Label".
    static Engine::SceneObject& At(std::string_view path)
    {
        // Without a slash the search gives npos, and substr then takes the whole path.
        const std::string_view first = path.substr(0, path.find('/'));
        Engine::SceneObject* object = &Object(first);
        // Removes the name and its slash, so "Action/Label" leaves "Label". The last name has no
        // slash after it, and removing more than is left would be undefined, hence the min.
        path.remove_prefix(std::min(path.size(), first.size() + 1));
        while (object && !path.empty()) {
            const std::string_view name = path.substr(0, path.find('/'));
            object = object->FindDescendant(name).Get();
            path.remove_prefix(std::min(path.size(), name.size() + 1));
        }
        if (!object) {
            throw std::invalid_argument("Nothing is at that path");
        }
        return *object;
    }

    // Taps the middle of the button on screen instead of calling it, so a button that is disabled
    // or covered does not react.
    void Press(std::string_view button = "Action") { Tap(At(button).Transform().WorldBounds().Center()); }

    static std::string Text(std::string_view label) { return At(label).GetComponent<Engine::Label>()->Text(); }
    // A hidden parent hides the object too, even if the object itself is active.
    static bool IsShown(std::string_view name) { return At(name).IsActiveInHierarchy(); }
    static bool CanPress(std::string_view button = "Action")
    {
        return At(button).GetComponent<Engine::Button>()->IsInteractable();
    }

    /// Counts what a stream gives, for as long as the fixture lives.
    std::shared_ptr<int> Count(const Observable<>& stream)
    {
        // Shared between the caller and the subscription, so the count can still be read when the
        // card that sent the events is gone.
        auto count = std::make_shared<int>();
        _counting.push_back(stream.Subscribe([count] { ++*count; }));
        return count;
    }

    // Gives the clips that sound at this moment, so it has to be asked soon after the event that
    // starts them.
    static std::vector<std::string> Ringing()
    {
        std::vector<std::string> clips;
        for (const auto& source : Scenes().FindAll<Engine::AudioSource>()) {
            if (source->IsPlaying()) {
                clips.push_back(source->Clip().Address());
            }
        }
        return clips;
    }

private:
    // A subscription stops listening when it is dropped, so they are kept here.
    std::vector<Subscription> _counting;
};

TEST_F(ShopTest, EachKindNamesPricesPaysAndRewards)
{
    auto& energy = Resolve<FakeEnergy>();
    auto& resources = Resolve<FakeResources>();
    // One below the limit of 1000, so that there is still room for energy, while 9 coins are one
    // short of the price.
    energy.SetValue(999);
    resources.SetValue(EPlayerResourceType::Coins, 9);

    const auto energyProduct = Product("energy");
    EXPECT_EQ(energyProduct->GetNameText(Resolver()), "Energy ×1000");
    EXPECT_EQ(energyProduct->GetPriceText(Resolver()), "10");
    // Availability looks at the energy and not at the coins: the product is on offer although it
    // cannot be paid for yet.
    EXPECT_TRUE(Run(energyProduct->IsAvailableAsync(Resolver())));
    // Nine of the ten: nothing is taken, nothing granted.
    EXPECT_FALSE(Run(energyProduct->MakePaymentAsync(Resolver(), {})));
    EXPECT_EQ(resources.GetValue(EPlayerResourceType::Coins).Value(), 9U);
    resources.SetValue(EPlayerResourceType::Coins, 10);
    EXPECT_TRUE(Run(energyProduct->MakePaymentAsync(Resolver(), {})));
    // Payment and reward are separate steps: paying takes the coins, and this call grants the
    // energy, which the limit cuts to 1000.
    Run(energyProduct->GiveRewardAsync(Resolver(), {}));
    EXPECT_EQ(energy.Value().Value(), 1000);
    // With nothing left to fill, the price gives way to a word and the product is no longer
    // available.
    EXPECT_EQ(energyProduct->GetPriceText(Resolver()), "Max");
    EXPECT_FALSE(Run(energyProduct->IsAvailableAsync(Resolver())));

    const auto freeBucks = Product("free_bucks");
    EXPECT_EQ(freeBucks->GetPriceText(Resolver()), "Free");
    EXPECT_TRUE(Run(freeBucks->MakePaymentAsync(Resolver(), {})));
    Run(freeBucks->GiveRewardAsync(Resolver(), {}));
    EXPECT_EQ(resources.GetValue(EPlayerResourceType::Bucks).Value(), 7U);

    const auto advertBucks = Product("advert_bucks");
    EXPECT_EQ(advertBucks->GetNameText(Resolver()), "Seashells ×12");
    std::vector<std::string> messages;
    const auto record = [&](std::string message) { messages.push_back(std::move(message)); };
    // Held and not awaited: the payment must be waiting when the advert ends, and awaiting it
    // first would never finish.
    auto cancelled = advertBucks->MakePaymentAsync(Resolver(), record);
    EndAdvert(AdvertisementStatus::NotLoaded);
    EXPECT_FALSE(Run(cancelled));
    // An advert for a resource that was not loaded fails without a message, whereas the money
    // advert below passes its text to the callback.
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
    // The stream gives its present value on subscribing and one more after each take, so three
    // takes make four entries, the last of them false.
    const Subscription watching =
        bucks->GetProductAvailability(Resolver()).Subscribe([&](bool available) { shown.push_back(available); });
    for (int take = 0; take < 3; ++take) {
        EXPECT_TRUE(Run(bucks->IsAvailableAsync(Resolver())));
        // The reward is what counts towards the daily limit; no payment is made here.
        Run(bucks->GiveRewardAsync(Resolver(), {}));
    }
    EXPECT_FALSE(Run(bucks->IsAvailableAsync(Resolver())));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
    // Clearing the counter opens the product again, and the watcher hears of it at once.
    Resolve<IDailyCounterService>().Reset("bucks");
    EXPECT_TRUE(Run(bucks->IsAvailableAsync(Resolver())));
    EXPECT_EQ(shown.back(), true);

    // A money product is never held back, but each take still counts.
    const auto money = Product("free_money");
    // Two takes against a daily limit of one.
    for (int take = 0; take < 2; ++take) {
        EXPECT_TRUE(Run(money->IsAvailableAsync(Resolver())));
        Run(money->GiveRewardAsync(Resolver(), {}));
    }
    EXPECT_EQ(Resolve<IDailyCounterService>().GetCounter("free_money").Value(), 2U);
    // There is no income, so each take gives the floor of 5, and two make 10.
    EXPECT_EQ(Resolve<IBusService>().GetCurrentCoins("Coins"), 10);
}

TEST_F(ShopTest, MoneyRewardsFollowTheIncomeWithAFloorAndNeedACurrency)
{
    // The reward is income times multiplier, but not below the floor: 250 × 4 is 1000, while 3 × 2
    // is 6 and is raised to 10.
    const std::tuple<float, float, std::uint64_t, float> cases[] = {{0, 1, 1, 1}, {250, 4, 1, 1000}, {3, 2, 10, 10}};
    for (const auto& [income, multiplier, floor, amount] : cases) {
        // The update adds a difference, so the present income is taken off first. Going from 250
        // to 3 adds -247.
        Resolve<IBusService>().UpdateCPSIncrease("Coins", "test",
                                                 income - Resolve<IBusService>().GetCurrentCPS("Coins"));
        EXPECT_EQ(Run(MoneyProductUtil::CalculateRewardAmount(Resolver(), multiplier, floor, "Coins")), amount);
    }
    // A currency of blanks alone counts as none: the reward is refused with a message in the log.
    Run(MoneyProductUtil::GiveRewardAsync(Resolver(), " ", 1, 5));
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Money type is undefined!")));
}

TEST_F(ShopTest, APlainCardTakesWithOnePressAndShowsWhyItCannot)
{
    auto& card = Card<ProductCardViewBase>("prefabs/shop/product_card", "free_money");
    const auto succeeded = Count(card.OnPurchaseSucceeded());
    const auto failed = Count(card.OnPurchaseFailed());
    // Without income the card already promises the floor of 5, the amount that the press then
    // pays.
    EXPECT_EQ(Text("Title"), "5.00 Coins");
    EXPECT_EQ(Text("Action/Label"), "Free");
    EXPECT_FALSE(IsShown("Detail"));

    // A free product asks for no dialog and no advert, so the press and a few frames complete it.
    Press();
    RunFrames();
    EXPECT_EQ(*succeeded, 1);
    EXPECT_EQ(Resolve<IBusService>().GetCurrentCoins("Coins"), 5);

    // Disabled, the card says why; enabled again, it says nothing.
    card.Off();
    EXPECT_FALSE(CanPress());
    EXPECT_TRUE(IsShown("Detail"));
    card.On();
    EXPECT_TRUE(CanPress());
    EXPECT_FALSE(IsShown("Detail"));
    // The reason is cleared and not just hidden, so an old one cannot reappear.
    EXPECT_EQ(Text("Detail"), "");
    // Turning a card off is not a failed purchase, so the stream of failures stays silent.
    EXPECT_EQ(*failed, 0);
}

TEST_F(ShopTest, AnAdvertWatchedToTheEndPaysAlsoWhenItsCardHasGone)
{
    auto& card = Card<ProductCardViewBase>("prefabs/shop/product_card", "advert_money");
    const auto succeeded = Count(card.OnPurchaseSucceeded());
    Press();
    // The card goes while its advert still plays. From here on the reference to it must not be
    // used; the counter is shared and stays valid.
    Object("Card").Destroy();
    RunFrames();
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_EQ(*succeeded, 0);
    // The purchase does not depend on the card, so the money still comes: without income, the
    // least amount of 1.
    EXPECT_EQ(Resolve<IBusService>().GetCurrentCoins("Coins"), 1);
}

TEST_F(ShopTest, ACardPressedBeforeItHasAProductDoesNothing)
{
    for (const auto* name : {"Plain", "Resource"}) {
        SCOPED_TRACE(name);
        // The product is left empty, so the card is awake and can be pressed but has nothing to
        // sell.
        auto& card = Card<ProductCardViewBase>(
            name == std::string_view("Plain") ? "prefabs/shop/product_card" : "prefabs/shop/resource_card", {}, name);
        const auto clicked = Count(card.OnItemClicked());
        const auto failed = Count(card.OnPurchaseFailed());
        // Starts from the named card, because the other card has a button of the same name.
        Tap(Object(name).FindDescendant("Action")->Transform().WorldBounds().Center());
        RunFrames();
        EXPECT_EQ(*clicked + *failed, 0);
        EXPECT_FALSE(Resolve<FakeLittlePopups>().isShown);
        EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("before it was given a product")));
        // Put away so that it cannot catch the tap meant for the next card.
        Object(name).SetActive(false);
    }
}

TEST_F(ShopTest, ABigShopCardCountsDownItsTakesAndStopsAtNone)
{
    auto& storage = Resolve<FakeRewardsStorage>();
    Card<ProductCardRewardsBigShop>("prefabs/shop/big_shop_card", "advert_money");
    // The fake starts with 3 takes and a limit of 5.
    EXPECT_EQ(Text("Count/Label"), "3/5");
    EXPECT_TRUE(IsShown("Dot"));
    EXPECT_TRUE(CanPress());

    Press();
    EndAdvert(AdvertisementStatus::Completed);
    // A paid take lowers the counter by one, and the label follows it.
    EXPECT_EQ(Text("Count/Label"), "2/5");

    // A take that is not paid for leaves the counter alone.
    Press();
    EndAdvert(AdvertisementStatus::Canceled);
    EXPECT_EQ(storage.count.Value(), 2);

    // Set behind the card's back, with no frame run: the card follows the counter itself, not its
    // own purchases.
    storage.count.Set(0);
    EXPECT_EQ(Text("Count/Label"), "0/5");
    EXPECT_FALSE(IsShown("Dot"));
    EXPECT_FALSE(CanPress());
    // One take is enough to open the button again, so reaching zero is not final.
    storage.count.Set(1);
    EXPECT_TRUE(CanPress());
}

TEST_F(ShopTest, AResourceCardTakesOnlyWhenTheDialogIsConfirmedAndPaid)
{
    auto& energy = Resolve<FakeEnergy>();
    auto& resources = Resolve<FakeResources>();
    auto& popups = Resolve<FakeLittlePopups>();
    energy.SetValue(999);
    resources.SetValue(EPlayerResourceType::Coins, 9);
    auto& card = Card<ProductViewGameResourceProduct>("prefabs/shop/energy_card", "energy");
    const auto succeeded = Count(card.OnPurchaseSucceeded());
    const auto failed = Count(card.OnPurchaseFailed());
    // This card has a stream of its own under the same name as the one in its base class, so the
    // cast is needed to listen to the other, which must stay silent.
    const auto plainSucceeded = Count(static_cast<ProductCardViewBase&>(card).OnPurchaseSucceeded());

    Press();
    RunFrames();
    // The press alone buys nothing; it opens the dialog, and the callbacks used below exist only
    // after that.
    ASSERT_TRUE(popups.isShown);
    EXPECT_EQ(popups.dialog.header, "Energy ×1000");
    EXPECT_EQ(popups.dialog.price, "10 <sprite index=28>") << "with the shell that the card shows beside it";
    EXPECT_TRUE(popups.dialog.timer);

    // Nine of the ten: refused, and the dialog stays.
    popups.dialog.ok();
    RunFrames();
    EXPECT_EQ(*failed, 1);
    EXPECT_TRUE(popups.isShown);
    // The refused payment left the energy as it was, so no reward was given.
    EXPECT_EQ(energy.Value().Value(), 999);

    resources.SetValue(EPlayerResourceType::Coins, 10);
    // The same dialog can be confirmed again after a refusal, now that the ten coins are there.
    popups.dialog.ok();
    RunFrames();
    EXPECT_EQ(*succeeded, 1);
    EXPECT_EQ(*plainSucceeded, 0);
    // Here it is the card that closes the dialog, and it does so only after a purchase that went
    // through.
    EXPECT_FALSE(popups.isShown);
    EXPECT_EQ(energy.Value().Value(), 1000);
    EXPECT_EQ(resources.GetValue(EPlayerResourceType::Coins).Value(), 0U);

    // Full, the card is disabled and says so; once energy is spent it shows its price again.
    EXPECT_FALSE(CanPress());
    EXPECT_EQ(Text("Action/Label"), "Max");
    // The card follows the energy without a frame being run: below the limit there is room again.
    energy.SetValue(400);
    EXPECT_TRUE(CanPress());
    EXPECT_EQ(Text("Action/Label"), "10");
}

TEST_F(ShopTest, TheAdvertOfferOnAnotherCurrencysIncomeWaitsForThatIncome)
{
    auto& bus = Resolve<IBusService>();
    auto& card = Card<ProductCardViewBase>("prefabs/shop/product_card", "gated_money");
    // The other currency has no income yet, and the offer wants 100.
    EXPECT_FALSE(CanPress());
    EXPECT_EQ(Text("Detail"), Engine::Term("shop_rate_too_low").Translate());
    EXPECT_FALSE(Run(card.ProductData()->IsAvailableAsync(Resolver())));

    bus.UpdateCPSIncrease("DozOduzi", "test", 150);
    EXPECT_TRUE(Run(card.ProductData()->IsAvailableAsync(Resolver())));
    // The product answers from the present income, but the card looks only once every 5 seconds
    // and is still disabled.
    EXPECT_FALSE(CanPress());
    RunFor(5s);
    EXPECT_TRUE(CanPress());
    EXPECT_FALSE(IsShown("Detail"));

    // Brings the income from 150 to 50, below the 100 needed, so the next check closes the card
    // again.
    bus.UpdateCPSIncrease("DozOduzi", "test", -100);
    RunFor(5s);
    EXPECT_FALSE(CanPress());
}

class ShopScreenTest : public ShopTest {
protected:
    RerudarShopScreen& OpenShop(std::string_view products)
    {
        // Written before the scene is loaded, because the screen takes its products from it. An
        // empty argument gives an empty list.
        WriteContent("config/shop/products", fmt::format("{{type: ShopDatabase, _allProducts: [{}]}}", products));
        Scenes().Load(Engine::SceneReference("scenes/popups/shop"));
        RunFrames();
        auto& screen = *Find<RerudarShopScreen>();
        // Initializing comes before showing, so the cards are ready when OpenShop returns.
        Run(screen.InitializeAsync());
        Run(screen.Show());
        return screen;
    }

    static std::size_t CardCount() { return At("Cards/Items").Children().size(); }
};

TEST_F(ShopScreenTest, ListsEachAccessibleProductInOrderAndWarnsOfRepeats)
{
    // The count is shared by the whole run, so it starts again here.
    HiddenProduct::setUps = 0;
    OpenShop("test/free_money, test/hidden, test/advert_money, test/free_money");
    // Four are listed and one is hidden. The repeat is warned of but still gets its card, which
    // makes three.
    EXPECT_EQ(CardCount(), 3U);
    EXPECT_EQ(HiddenProduct::setUps, 0);
    EXPECT_EQ(std::ranges::count_if(Logged(),
                                    [](const std::string& line) {
                                        return line.find("presents in the database several times!") !=
                                               std::string::npos;
                                    }),
              1);
    const auto& items = At("Cards/Items").Children();
    EXPECT_EQ(items[0]->GetComponent<ProductCardViewBase>()->ProductData(), Product("free_money"));
    // The hidden product leaves no gap: the third in the list is the second on screen.
    EXPECT_EQ(items[1]->GetComponent<ProductCardViewBase>()->ProductData(), Product("advert_money"));
}

TEST_F(ShopScreenTest, AnEmptyListGivesNoCards)
{
    OpenShop("");
    EXPECT_EQ(CardCount(), 0U);
}

TEST_F(ShopScreenTest, AnAdvertThatIsNotReadyIsRefusedAloudAndExplained)
{
    OpenShop("test/advert_money");
    EXPECT_FALSE(IsShown("ErrorView"));
    Press();
    EndAdvert(AdvertisementStatus::NotLoaded);
    EXPECT_THAT(Ringing(), testing::Contains("audio/effects/deny"));
    // Without the message there is no button to press below, so the test stops here if it is
    // missing.
    ASSERT_TRUE(IsShown("ErrorView"));
    EXPECT_EQ(Text("Message"), Engine::Term("ad_not_loaded").Translate());

    RunFor(1s);
    Press("Ok");
    RunFrames();
    EXPECT_FALSE(IsShown("ErrorView"));

    // The refusal does not use up the offer: the same card can be pressed again once the message
    // is gone.
    Press();
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_THAT(Ringing(), testing::Contains("audio/effects/buy"));
    EXPECT_FALSE(IsShown("ErrorView"));
}

TEST(GroupedNumberTest, GroupsThousandsAsEachLanguageWrites)
{
    using Quorbel::Util::FormatGroupedNumber;
    // Rounding comes before grouping, so 999.5 becomes 1,000. Russian, Kazakh and Ukrainian use a
    // narrow no-break space, Spanish a point. Sizes too great for 64 bits stop at
    // 18446744073709549568, the largest double below 2 to the 64th, and keep their sign; what is
    // not a number is written as 0.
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
        {std::numeric_limits<double>::quiet_NaN(), "ru", "0"},
        {-std::numeric_limits<double>::infinity(), "es", "-18.446.744.073.709.549.568"},
    };
    for (const auto& [number, language, text] : cases) {
        EXPECT_EQ(FormatGroupedNumber(number, language), text) << number << " " << language;
    }
}

} // namespace
} // namespace Testing
