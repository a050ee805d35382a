/*
 * Reads and writes the props of all rooms as one saved record. Loading goes room by room and prop
 * by prop, so damage stays local, and then corrects negative levels. Both single-room functions go
 * through that same load, so they see the corrected data.
 */
#include "game/economy/props_saves.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

void RaiseNegativeLevels(RoomProps& props)
{
    for (auto prop = props.begin(); prop != props.end(); ++prop) {
        // The iterator's pair is read-only in this map, so the change goes through value(). A
        // level of -3 becomes 0.
        prop.value().CurrentLevel = std::max(prop->second.CurrentLevel, 0);
    }
}

} // namespace

std::optional<PropsSaves> LoadPropsSaves(const ISaveService& saveService)
{
    auto rooms =
        saveService.FastLoadWith<PropsSaves>(PropsSavesKey, [](const Engine::Json::Value& json, PropsSaves& all) {
            for (const Engine::Json::Value& room : json.Members()) {
                const auto skip = [&room](const std::string& prop, std::string_view reason) {
                    Log::Error("[Props]: The saved prop '{}' of '{}' is unreadable and starts afresh: {}", prop,
                               room.Name(), reason);
                };
                RoomProps props;
                try {
                    Engine::Json::ReadEach(room, props, skip);
                } catch (const Engine::Json::Error& error) {
                    Log::Error("[Props]: The saved props of '{}' are unreadable and start afresh: {}", room.Name(),
                               error.what());
                    // Whatever was read of this room is dropped with the local map, and the loop
                    // goes on to the next.
                    continue;
                }
                all.insert_or_assign(room.Name(), std::move(props));
            }
        });
    // A missing record stays empty, so a caller can tell it from one without rooms.
    if (rooms) {
        for (auto room = rooms->begin(); room != rooms->end(); ++room) {
            RaiseNegativeLevels(room.value());
        }
    }
    return rooms;
}

RoomProps LoadRoomProps(const ISaveService& saveService, const std::string& roomName)
{
    // The lookup adds an absent room only to the temporary map; nothing is saved.
    return LoadPropsSaves(saveService).value_or(PropsSaves())[roomName];
}

void SaveRoomProps(ISaveService& saveService, const std::string& roomName, const RoomProps& props)
{
    // The record is written whole, so the other rooms must be loaded first or they would be lost.
    PropsSaves rooms = LoadPropsSaves(saveService).value_or(PropsSaves());
    rooms[roomName] = props;
    saveService.SaveAsync(PropsSavesKey, std::move(rooms)).Forget();
}

} // namespace Quorbel::Rerudar
