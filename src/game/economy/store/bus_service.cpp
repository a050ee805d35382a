/*
 * Serves the money store: balances, timers, tap levels, build order and income per second, mostly
 * by passing each call to the part that keeps that record. The constructor sets the currency caps;
 * the boot step then loads the saved records and, last of all, counts income from the build order
 * and the saved props. Tap levels are held here in a map and saved whole on each change. The
 * installer at the end registers the service with its configuration assets.
 */
#include "game/economy/bus_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/economy/balance/bake_balance_data_holder.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/store/balances.hpp"
#include "game/economy/store/build_order.hpp"
#include "game/economy/store/income_cache.hpp"
#include "game/economy/store/named_timers.hpp"

namespace Quorbel::Rerudar {
namespace {

using Currencies = std::vector<Asset<MoneyContainer>>;
using TapLevels = tsl::ordered_map<std::string, int>;

constexpr int BootPriority = 200;
constexpr const char* TapLevelsKey = "BUS_Click";
constexpr int FirstTapLevel = 1;

} // namespace

// Build ids are kept by currency, so this overload has no order to look in and throws. The
// overload that also takes a money key does the work.
void IBusService::GetRoomBuildId(const std::string& roomKey) const
{
    throw std::logic_error(fmt::format("GetRoomBuildId({}) is not implemented without a money key", roomKey));
}

void IBusService::SetRoomBuildId(const std::string& roomKey) const
{
    throw std::logic_error(fmt::format("SetRoomBuildId({}) is not implemented without a money key", roomKey));
}

/// One front for the parts of the store, each of which keeps and saves its own record.
class BusService final : public IBusService, public ICustomBootInitializable {
public:
    BusService(Ref<ISaveService> saveService, Named<"config", Asset<NewRoomsData>> config,
               Named<"currenciesInit", Currencies> currenciesInit)
        : ICustomBootInitializable(BootPriority),
          _saveService(std::move(saveService)),
          RoomsConfig(std::move(config.value)),
          _currencies(std::move(currenciesInit.value))
    {
        // Runs after the member initializers have built _balances, so the caps are set before boot
        // loads the balances. An empty list sets none.
        for (const auto& currency : _currencies) {
            SetCoinsMax(currency->MoneyKey, currency->MoneyMaxValue);
        }
    }

    Task<> BootInitializeAsync() override;

    bool TrySellCoins(const std::string& key, float sum) override { return _balances.TrySpend(key, sum); }
    void AddCoins(const std::string& key, float sum) override { _balances.Add(key, sum); }
    float GetCurrentCoins(const std::string& key) override { return _balances.Of(key); }
    void ForceCoins(const std::string& moneyKey, float coins) override { _balances.Force(moneyKey, coins); }
    void SetCoinsMax(const std::string& key, float maxVal) override { _balances.SetCap(key, maxVal); }
    // Also true above the cap: with a cap of 100, both 100 and 120 count as full.
    bool IsCoinsAtMax(const std::string& key) override { return _balances.Cap(key) <= _balances.Of(key); }
    float GetMaxForCoins(const std::string& key) const override { return _balances.Cap(key); }

    // The balance methods above do not emit this signal themselves, so a caller that wants
    // listeners told of a change must call this too.
    void OnUpdateMoneyValue() override { _moneyUpdated.Emit(); }
    Observable<> OnUpdateMoney() const override { return _moneyUpdated; }

    void SetTimer(const std::string& key, DateTime startTime, std::chrono::seconds duration) override
    {
        _timers.Set(key, startTime, duration);
    }

    // Hands out the live timer, not a copy, so its holder sees IsActive change. Setting the same
    // key again makes a new object, and a pointer taken earlier stays with the old timer.
    std::shared_ptr<const Timers::TimerData> GetTimerData(const std::string& key) const override
    {
        return _timers.Find(key);
    }

    bool TimerIsContinuing(const std::string& key) const override
    {
        // A key that was never set has no timer and counts as not running.
        const auto timer = _timers.Find(key);
        return timer && timer->IsActive;
    }

    void SkipAllTimers() override { _timers.SkipAll(); }
    Observable<std::string> OnTimerStarted() const override { return _timers.Started(); }
    Observable<std::string> OnTimerEnded() const override { return _timers.Ended(); }

    // A key without a level is added at level 1 and not saved at that moment; the next SetClick
    // writes it along with the rest of the map.
    int GetClick(const std::string& key) override { return ClickHolder.try_emplace(key, FirstTapLevel).first->second; }

    void SetClick(const std::string& key, int level) override
    {
        ClickHolder[key] = level;
        _saveService->FastSave(TapLevelsKey, ClickHolder);
    }

    std::optional<int> GetRoomBuildId(const std::string& moneyKey, const std::string& roomKey) override
    {
        return _builds.Find(moneyKey, roomKey);
    }

    void SetRoomBuildId(const std::string& moneyKey, const std::string& roomKey) override
    {
        _builds.Append(moneyKey, roomKey);
    }

    int GetBuyedIncsCount() const override;
    std::vector<std::string> GetCurrentMoneys() const override;

    float GetCurrentCPS(const std::string& moneyKey) const override { return _income.OfCurrency(moneyKey); }

    float GetCurrentCPS(const std::string& moneyKey, const std::string& roomKey) const override
    {
        return _income.OfRoom(moneyKey, roomKey);
    }

    // Raises the cached figure without reading the props. The next UpdateCPS discards the raise
    // and counts from the saved props, so a lasting raise has to be in them as well.
    void UpdateCPSIncrease(const std::string& moneyKey, const std::string& roomKey, float increaseValue) override
    {
        _income.Increase(moneyKey, roomKey, increaseValue);
    }

    void UpdateCPS() override;

private:
    Ref<ISaveService> _saveService;
    Asset<NewRoomsData> RoomsConfig;
    /// Kept loaded, so that what the bank notes in them lasts for the run.
    Currencies _currencies;
    // Members are built in the order they are declared, and these initializers read _saveService,
    // so it must stay declared above them.
    Balances _balances{_saveService};
    NamedTimers _timers{_saveService};
    BuildOrder _builds{_saveService};
    IncomeCache _income;
    TapLevels ClickHolder;
    Subject<> _moneyUpdated;
};

Task<> BusService::BootInitializeAsync()
{
    _balances.Load();
    _timers.Load();
    ClickHolder = _saveService->FastLoadEach<TapLevels>(TapLevelsKey).value_or(TapLevels());
    _builds.Load(*RoomsConfig->BaseRoom);
    // Read behind the loading screen, or a new player's first room would pay for it.
    co_await RoomsConfig->BaseRoom->TablesHolder().PrepareTables();
    // Must follow the load of the build order, because only rooms in that order get an income.
    UpdateCPS();
}

int BusService::GetBuyedIncsCount() const
{
    // Adds up the rooms of each currency: 3 rooms in one and 2 in another give 5. The base room
    // that Load adds is counted too.
    std::size_t count = 0;
    for (const auto& [moneyKey, rooms] : _builds.All()) {
        count += rooms.size();
    }
    return static_cast<int>(count);
}

std::vector<std::string> BusService::GetCurrentMoneys() const
{
    std::vector<std::string> moneyKeys;
    for (const auto& [moneyKey, rooms] : _builds.All()) {
        moneyKeys.push_back(moneyKey);
    }
    return moneyKeys;
}

void BusService::UpdateCPS()
{
    auto props = LoadPropsSaves(*_saveService);
    // With no props record yet, an empty one is created and saved, and the count below goes on
    // with it, giving each built room an income of 0.
    if (!props) {
        _saveService->FastSave(PropsSavesKey, props.emplace());
    }
    _income.CalculateCPS(_builds, *props, *RoomsConfig);
}

class BusServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The two parameter names must match the Named arguments of the BusService constructor.
        builder.Register<BusService>()
            .As<IBusService, ICustomBootInitializable>()
            .WithParameter("config", _newRoomsData)
            .WithParameter("currenciesInit", currencies);
    }

private:
    void Validate() override
    {
        // Only the rooms configuration is required, since boot dereferences it. The currency list
        // may be empty.
        if (!_newRoomsData) {
            throw std::invalid_argument("_newRoomsData is not set");
        }
    }

    Asset<NewRoomsData> _newRoomsData;
    Currencies currencies;

    ENGINE_FIELDS(BusServiceInstaller, (), _newRoomsData, currencies)
};
ENGINE_REGISTER_ASSET(BusServiceInstaller);

} // namespace Quorbel::Rerudar
