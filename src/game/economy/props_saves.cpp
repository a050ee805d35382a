#include "game/economy/props_saves.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

void RaiseNegativeLevels(RoomProps& props)
{
    for (auto prop = props.begin(); prop != props.end(); ++prop) {
        prop.value().CurrentLevel = std::max(prop->second.CurrentLevel, 0);
    }
}

} // namespace

std::optional<PropsSaves> LoadPropsSaves(const ISaveService& saveService)
{
    auto rooms = saveService.FastLoad<PropsSaves>(PropsSavesKey);
    if (rooms) {
        for (auto room = rooms->begin(); room != rooms->end(); ++room) {
            RaiseNegativeLevels(room.value());
        }
    }
    return rooms;
}

RoomProps LoadRoomProps(const ISaveService& saveService, const std::string& roomName)
{
    return LoadPropsSaves(saveService).value_or(PropsSaves())[roomName];
}

void SaveRoomProps(ISaveService& saveService, const std::string& roomName, const RoomProps& props)
{
    PropsSaves rooms = LoadPropsSaves(saveService).value_or(PropsSaves());
    rooms[roomName] = props;
    saveService.SaveAsync(PropsSavesKey, std::move(rooms)).Forget();
}

} // namespace Quorbel::Rerudar
