#pragma once

#include "game/economy/balance/balancer.hpp"

namespace Quorbel::Rerudar {

/// Every room of the game. A screen that needs the list has it injected.
class NewRoomsData final : public Engine::AAsset {
public:
    /// Null when no room has that name.
    Asset<Balancer> Find(std::string_view roomName) const;

    std::vector<Asset<Balancer>> Rooms;
    /// The room that the player has from the start.
    Asset<Balancer> BaseRoom;

private:
    void Validate() override;

    ENGINE_FIELDS(NewRoomsData, (), Rooms, BaseRoom)
};

} // namespace Quorbel::Rerudar
