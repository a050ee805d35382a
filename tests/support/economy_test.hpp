#pragma once

#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/bus_service.hpp"
#include "support/service_test.hpp"

namespace Testing {

using namespace Quorbel::Rerudar;

/// The money store and the migration over a small world: "Home" earns "Coins", "Mill" and "Forge" earn "Gems", and
/// "Tickets" are capped at 500. The second build of "Gems" earns ten times as much as the first.
class EconomyTest : public ServiceTest {
protected:
    EconomyTest()
        : ServiceTest("BUS_Money, BUS_Timer, BUS_Click, BUS_Builds_Dynamic, BUS_Builds, PropsSaves, GameProgress, "
                      "OldSaveParsed",
                      "{type: BusServiceInstaller, _newRoomsData: rooms, currencies: [coins, gems, tickets]},"
                      "{type: OldDataParseServiceInstaller, _baseRerudarConfig: home}")
    {
        WriteContent("coins", "{type: MoneyContainer, MoneyKey: Coins}");
        WriteContent("gems", "{type: MoneyContainer, MoneyKey: Gems}");
        WriteContent("tickets", "{type: MoneyContainer, MoneyKey: Tickets, MoneyMaxValue: 500, MoneyEmoji: T}");
        WriteContent("plain", "{type: BuildedIdData}");
        WriteContent("rich", "{type: BuildedIdData, _baseCPS: 5, MaxLevel: 40}");
        WriteTables("{Money: coins, BuildedData: [plain]}, {Money: gems, BuildedData: [plain, rich]}");
        const std::string room = "type: Balancer\n_bakeBalanceDataHolder: tables\n";
        WriteContent("home", room + "_roomName: Home\nMoneyContainer: coins");
        WriteContent("mill", room + "_roomName: Mill\nMoneyContainer: gems\n_buildedIds: [plain, rich]");
        WriteContent("forge", room + "_roomName: Forge\nMoneyContainer: gems");
        WriteContent("rooms", "{type: NewRoomsData, BaseRoom: home, Rooms: [home, mill, forge]}");
    }

    /// Until a test writes the two files, the tables are baked at run time.
    void WriteTables(const std::string& entries)
    {
        WriteContent("tables", "type: BakeBalanceDataHolder\n"
                               "_cpsAsset: {type: TextAsset, _file: cps.json}\n"
                               "_priceAsset: {type: TextAsset, _file: prices.json}\n"
                               "_rawDynamicData: [" +
                                   entries + "]");
    }

    /// Starts afresh over a store that holds only these texts.
    void BootWith(Engine::MemoryPreferences::Texts texts)
    {
        Stop();
        Preferences().committed = std::move(texts);
        Boot();
    }

    std::string Stored(std::string_view key) { return Preferences().Read(key).value_or(""); }

    template <class T>
    static Asset<T> Load(std::string_view address)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<T>(address);
    }

    static IBusService& Bus() { return Resolve<IBusService>(); }
};

} // namespace Testing
