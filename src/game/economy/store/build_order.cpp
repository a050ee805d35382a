/*
 * Remembers, per currency, a number for each room. Load merges the saved table, the base room and
 * the older single-currency record in memory without saving; the merged table is written by the
 * next Append or successful Find.
 */
#include "game/economy/store/build_order.hpp"

#include "game/economy/balance/balancer.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr const char* SaveKey = "BUS_Builds_Dynamic";

// The previous format knew the rooms of one currency only.
constexpr const char* OldSaveKey = "BUS_Builds";
constexpr const char* OldMoneyKey = "DozOduzi";

} // namespace

void BuildOrder::Load(const Balancer& baseRoom)
{
    const auto readEach = [](const Engine::Json::Value& json, Currencies& currencies) {
        for (const Engine::Json::Value& currency : json.Members()) {
            const auto skip = [&currency](const std::string& room, std::string_view reason) {
                Log::Error("Failed to deserialize the build of '{}' in '{}' of key '{}': {}", room, currency.Name(),
                           SaveKey, reason);
            };
            Rooms rooms;
            try {
                Engine::Json::ReadEach(currency, rooms, skip);
            } catch (const Engine::Json::Error& error) {
                Log::Error("Failed to deserialize '{}' of key '{}': {}", currency.Name(), SaveKey, error.what());
                // A currency that cannot be read as a whole is left out, and the loop goes on with
                // the others.
                continue;
            }
            currencies.insert_or_assign(currency.Name(), std::move(rooms));
        }
    };
    DynamicBuildIds = _saveService->FastLoadWith<Currencies>(SaveKey, readEach).value_or(Currencies());
    // Runs after loading, and try_emplace leaves an existing currency alone, so saved numbers are
    // not reset to 0.
    DynamicBuildIds.try_emplace(baseRoom._moneyKey(), Rooms{{baseRoom.RoomName(), 0}});
    if (auto BuildIds = _saveService->FastLoad<Rooms>(OldSaveKey)) {
        DynamicBuildIds.try_emplace(OldMoneyKey, std::move(*BuildIds));
    }
}

std::optional<int> BuildOrder::Find(const std::string& moneyKey, const std::string& roomName) const
{
    const auto currency = DynamicBuildIds.find(moneyKey);
    if (currency == DynamicBuildIds.end() || !currency->second.contains(roomName)) {
        return std::nullopt;
    }
    // A miss returns earlier and writes nothing.
    _saveService->FastSave(SaveKey, DynamicBuildIds);
    return currency->second.at(roomName);
}

void BuildOrder::Append(const std::string& moneyKey, const std::string& roomName)
{
    Rooms& rooms = DynamicBuildIds[moneyKey];
    // The size is read before the insertion, so numbering starts at 0: a new room joining two
    // others gets 2.
    rooms.insert_or_assign(roomName, static_cast<int>(rooms.size()));
    _saveService->FastSave(SaveKey, DynamicBuildIds);
}

} // namespace Quorbel::Rerudar
