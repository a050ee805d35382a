/*
 * Finds rooms by name in a list and registers the asset that holds the list with the container, so
 * that other classes can have it injected. Both assets refuse to go without the reference they
 * depend on.
 */
#include "game/economy/balance/new_rooms_data.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(NewRoomsData);

Asset<Balancer> NewRoomsData::Find(std::string_view roomName) const
{
    // A linear search in list order: of two rooms with the same name, the first is found.
    const auto room = std::ranges::find(Rooms, roomName, &Balancer::RoomName);
    return room == Rooms.end() ? nullptr : *room;
}

void NewRoomsData::Validate()
{
    if (!BaseRoom) {
        throw std::invalid_argument("BaseRoom is not set");
    }
}

class BalanceServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override { builder.RegisterInstance(RoomsBalancer); }

private:
    void Validate() override
    {
        if (!RoomsBalancer) {
            throw std::invalid_argument("RoomsBalancer is not set");
        }
    }

    Asset<NewRoomsData> RoomsBalancer;

    ENGINE_FIELDS(BalanceServiceInstaller, (), RoomsBalancer)
};
ENGINE_REGISTER_ASSET(BalanceServiceInstaller);

} // namespace Quorbel::Rerudar
