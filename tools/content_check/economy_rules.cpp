/*
 * Holds the balance tables and the room lists against what the game derives from them. Two rules
 * deal with the baked tables, one by baking them again and one by looking up the highest level of
 * each room; the other two go through the rooms for save keys and currency icons. A rule throws at
 * the first thing wrong in an asset, which ends the check of that asset alone.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "game/economy/balance/bake_balance_data_holder.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/money_container.hpp"

#include <algorithm>

namespace ContentCheck {
namespace {

using namespace Quorbel::Rerudar;

void RequireCovered(const Balancer& room, int buildId)
{
    // With three entries the top grade is 2. With none it is -1, which the max below raises to 0,
    // so that LevelBound is never asked about a negative grade.
    const int topGrade = static_cast<int>(room.VFXRoomDatas.size()) - 1;
    const int topLevel = room.GetBuildIdFromId(buildId).LevelBound(std::max(topGrade, 0));
    const BalanceTables& prices = room.TablesHolder().Tables().BakedDynamicPrice;
    // The order matters: `at` is reached only when the currency has tables at all.
    if (!prices.contains(room._moneyKey()) ||
        !prices.at(room._moneyKey()).At({.level = topLevel, .buildId = buildId})) {
        throw std::runtime_error(fmt::format("the tables of '{}' lack level {} of build {}, which '{}' can reach",
                                             room._moneyKey(), topLevel, buildId, room.RoomName()));
    }
}

} // namespace

void BalanceTablesAreFresh(Inspection& inspection)
{
    inspection.ForEachAsset<BakeBalanceDataHolder>([](const BakeBalanceDataHolder& holder) {
        BakedBalance baked;
        // The coefficients are baked into a fresh object, and any difference from the stored
        // tables counts, not just a missing entry.
        holder.WriteData(baked);
        if (holder.ReadBakedData() != baked) {
            throw std::runtime_error("the tables in the files are not those of the coefficients");
        }
    });
}

void BalanceTablesCoverEveryLevel(Inspection& inspection)
{
    inspection.ForEachAsset<NewRoomsData>([](const NewRoomsData& config) {
        for (const auto& room : config.Rooms) {
            // The base room is always built first; any other may be the last of its currency.
            const auto builds =
                room == config.BaseRoom ? 1 : std::ranges::count(config.Rooms, room->_moneyKey(), &Balancer::_moneyKey);
            // Build ids start at 0. If three rooms of the list share a currency, each of them but
            // the base room is checked for ids 0, 1 and 2, while the base room is checked for id 0
            // alone.
            for (int buildId = 0; buildId < builds; ++buildId) {
                RequireCovered(*room, buildId);
            }
        }
    });
}

void RoomsKeepApartInSaves(Inspection& inspection)
{
    inspection.ForEachAsset<NewRoomsData>([](const NewRoomsData& config) {
        if (config.Find(config.BaseRoom->RoomName()) != config.BaseRoom) {
            throw std::runtime_error("BaseRoom is not one of the Rooms");
        }
        // One set for all rooms of a list, so a timer key may not recur in another room either.
        std::set<std::string> timerKeys;
        for (const auto& room : config.Rooms) {
            // Whichever of two namesakes Find returns, the other one differs from it and is
            // reported.
            if (config.Find(room->RoomName()) != room) {
                throw std::runtime_error(fmt::format("two rooms are named '{}'", room->RoomName()));
            }
            for (const BoosterData& booster : room->BoosterDatas->LocalBoosters) {
                if (!timerKeys.insert(booster.TimerKey()).second) {
                    throw std::runtime_error(fmt::format("two boosters are named '{}'", booster.TimerKey()));
                }
            }
        }
    });
}

void RoomsShowTheirMoney(Inspection& inspection)
{
    inspection.ForEachAsset<NewRoomsData>([](const NewRoomsData& config) {
        for (const auto& room : config.Rooms) {
            const MoneyContainer& money = *room->MoneyContainer;
            if (money.MoneyIcon.empty()) {
                throw std::runtime_error(fmt::format("'{}' has no MoneyIcon for the taps in '{}' to throw",
                                                     money.MoneyKey, room->RoomName()));
            }
            // The sprite is not used; the call only shows whether the icon loads. The empty name
            // is dealt with above, where the message can say which room needs it.
            Engine::Sprite::Load(money.MoneyIcon);
        }
    });
}

} // namespace ContentCheck
