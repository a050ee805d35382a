#pragma once

#include "engine/ports/game_services.hpp"
#include "services/save/save_map.hpp"
#include "services/save/save_service.hpp"

#include <memory>

namespace Quorbel::Rerudar::Peristence {

/// How long boot waits for each answer of the game services before it goes on without.
inline constexpr auto GameServicesTimeLimit = 10s;

/// The copy of the whole save in the player's cloud storage. It is never replaced blindly: not when it is unreadable,
/// not when it is as new as the local save, and not by a run that could not read it at the start.
class CloudCopy final {
public:
    static constexpr const char* CloudKey = "AllSavedData";
    /// The last copy that a local save went on over, beside the time it was set aside.
    static constexpr const char* SetAsideKey = "AllSavedDataSetAside";

    explicit CloudCopy(Ref<Engine::IGameServices> gameServices) : _gameServices(std::move(gameServices)) {}

    Task<ISaveService::LoadResult<SaveMap>> GetCloudData();

    /// Keeps a copy that was read at the start in a record of its own, before an upload can replace it. When that
    /// cannot be done, this run uploads nothing.
    void SetAside(const SaveMap& copy);

    /// Asks for an upload, which follows later and takes the save as it is then.
    ISaveService::SaveResult CloudSave(std::shared_ptr<const SaveMap> save);

private:
    Ref<Engine::IGameServices> _gameServices;
    /// Whether the fetch at the start read the cloud, and found a readable copy or none.
    bool _cloudSeen = false;
};

} // namespace Quorbel::Rerudar::Peristence
