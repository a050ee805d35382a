/*
 * Counts and caches income per second by currency and room. CalculateCPS rebuilds the cache from
 * built rooms, saved props and configuration, Increase adjusts single rooms in between, and the
 * two readers answer from the cache alone.
 */
#include "game/economy/store/income_cache.hpp"

#include "game/economy/balance/new_rooms_data.hpp"

namespace Quorbel::Rerudar {
namespace {

float IncomeOf(const RoomProps& props, const Balancer& room, int buildId)
{
    float income = 0.0F;
    for (const auto& [key, prop] : props) {
        income += room.GetCPS(prop.CurrentID, room.CoveredLevel(prop.CurrentLevel), buildId);
    }
    return income;
}

} // namespace

void IncomeCache::CalculateCPS(const BuildOrder& builtRooms, const PropsSaves& props, const NewRoomsData& config)
{
    // Starts afresh, so raises made by Increase do not add to the new count.
    CalculatedCPS.clear();
    for (const auto& [moneyKey, rooms] : builtRooms.All()) {
        for (const auto& [roomName, buildId] : rooms) {
            const Asset<Balancer> room = config.Find(roomName);
            // Checked first, because the next line dereferences the room and calls at(), which
            // throws for a missing name.
            const bool earns = room && props.contains(roomName);
            CalculatedCPS[moneyKey][roomName] = earns ? IncomeOf(props.at(roomName), *room, buildId) : 0.0F;
        }
    }
}

void IncomeCache::Increase(const std::string& moneyKey, const std::string& roomName, float increase)
{
    // A room not yet in the cache starts at 0, so raising it by 2.5 leaves 2.5.
    CalculatedCPS[moneyKey][roomName] += increase;
}

float IncomeCache::OfCurrency(const std::string& moneyKey) const
{
    float total = 0.0F;
    if (const auto currency = CalculatedCPS.find(moneyKey); currency != CalculatedCPS.end()) {
        for (const auto& [roomName, income] : currency->second) {
            total += income;
        }
    }
    return total;
}

float IncomeCache::OfRoom(const std::string& moneyKey, const std::string& roomName) const
{
    const auto currency = CalculatedCPS.find(moneyKey);
    // An unknown currency or room gives 0 and adds no entry.
    return currency != CalculatedCPS.end() && currency->second.contains(roomName) ? currency->second.at(roomName)
                                                                                  : 0.0F;
}

} // namespace Quorbel::Rerudar
