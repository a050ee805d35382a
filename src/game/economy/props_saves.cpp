#include "game/economy/props_saves.hpp"

namespace Quorbel::Rerudar {
namespace {

PropsSaves LoadAllRooms(const ISaveService& saveService)
{
    return saveService.FastLoad<PropsSaves>(PropsSavesKey).value_or(PropsSaves());
}

} // namespace

RoomProps LoadRoomProps(const ISaveService& saveService, const std::string& roomName)
{
    return LoadAllRooms(saveService)[roomName];
}

void SaveRoomProps(ISaveService& saveService, const std::string& roomName, const RoomProps& props)
{
    PropsSaves rooms = LoadAllRooms(saveService);
    rooms[roomName] = props;
    saveService.SaveAsync(PropsSavesKey, std::move(rooms)).Forget();
}

} // namespace Quorbel::Rerudar
