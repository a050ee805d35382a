#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/migration/runtime_static_parser.hpp"

#include <tsl/ordered_map.h>

namespace Quorbel::Rerudar {
namespace {

constexpr int BootPriority = 201;
constexpr const char* MarkerKey = "OldSaveParsed";
constexpr const char* BalancesKey = "BUS_Money";

} // namespace

class IOldDataParseService : public ICustomBootInitializable {
public:
    using ICustomBootInitializable::ICustomBootInitializable;
};

/// Converts the previous version's save into one room's props, tap level and balance, once per installation and whether
/// or not it succeeds. Props that are already stored are never touched, nor is the old text, nor a balance and tap
/// level when the room's money already has a stored balance.
class OldDataParseService final : public IOldDataParseService {
public:
    OldDataParseService(Ref<ISaveService> saveService, Named<"balancer", Asset<Balancer>> balancer,
                        Ref<IBusService> busService)
        : IOldDataParseService(BootPriority),
          _saveService(std::move(saveService)),
          _busService(std::move(busService)),
          _balancer(std::move(balancer.value))
    {}

    Task<> BootInitializeAsync() override;

private:
    bool Store(const ParsedData& data);

    Ref<ISaveService> _saveService;
    Ref<IBusService> _busService;
    Asset<Balancer> _balancer;
};

Task<> OldDataParseService::BootInitializeAsync()
{
    auto rawData = _saveService->IsOldDataNotParsedAsync();
    if (!rawData) {
        Log::Info("Data is already Parsed before or not need");
        co_return;
    }
    Log::Info("OldData is Not Parsed, starting recreate");
    const ParsedData parsed = co_await RuntimeStaticParser::ParseRuntime(std::move(*rawData));
    try {
        const bool hadRecord = Store(parsed);
        Log::Info("{}", hadRecord && parsed.IsValid ? "Data is Parsed" : "OldData is Not Parsed, was an error");
    } catch (const std::exception& error) {
        Log::Error("Exception while parsing data: In Parent';\nException trace:\n{}", error.what());
        Store({.Coins = -10.0F});
        Log::Error("Data recreated with -10 money");
    }
}

// Waits for nothing, so that everything is stored in one frame with the marker. Tells whether props had a record.
bool OldDataParseService::Store(const ParsedData& data)
{
    const auto stored = LoadPropsSaves(*_saveService);
    PropsSaves rooms = stored.value_or(PropsSaves());
    // The previous version let props climb further than the tables reach.
    RoomProps props = data.PropsData;
    for (auto prop = props.begin(); prop != props.end(); ++prop) {
        prop.value().CurrentLevel = _balancer->CoveredLevel(prop->second.CurrentLevel);
    }
    rooms.try_emplace(_balancer->RoomName(), std::move(props));
    _saveService->FastSave(PropsSavesKey, rooms);

    // A balance in the room's money is this version's own progress, which the old save never replaces; it is there
    // when the marker went missing after a run of this version, and the tap level then is too.
    const std::string& moneyKey = _balancer->_moneyKey();
    const auto balances = _saveService->FastLoadEach<tsl::ordered_map<std::string, float>>(BalancesKey);
    if (!balances || !balances->contains(moneyKey)) {
        _busService->SetClick(moneyKey, data.ClickLevel);
        _busService->ForceCoins(moneyKey, data.Coins);
    }
    _busService->UpdateCPS();
    _saveService->SaveAsync(MarkerKey, true).Forget();
    return stored.has_value();
}

class OldDataParseServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<OldDataParseService>().As<ICustomBootInitializable>().WithParameter("balancer",
                                                                                             _baseRerudarConfig);
    }

private:
    void Validate() override
    {
        if (!_baseRerudarConfig) {
            throw std::invalid_argument("_baseRerudarConfig is not set");
        }
    }

    Asset<Balancer> _baseRerudarConfig;

    ENGINE_FIELDS(OldDataParseServiceInstaller, (), _baseRerudarConfig)
};
ENGINE_REGISTER_ASSET(OldDataParseServiceInstaller);

} // namespace Quorbel::Rerudar
