#pragma once

#include "services/save/save_service.hpp"

#include <tsl/ordered_map.h>

namespace Quorbel::Rerudar {

class Balancer;

/// Which rooms are built, and in what order within each currency. A room's place in that order is its build id.
class BuildOrder final {
public:
    /// Build ids by room name.
    using Rooms = tsl::ordered_map<std::string, int>;
    /// Rooms by money key.
    using Currencies = tsl::ordered_map<std::string, Rooms>;

    explicit BuildOrder(Ref<ISaveService> saveService) : _saveService(std::move(saveService)) {}

    /// Reads currency by currency and room by room, leaving out only what is damaged. Adds the base room, and the rooms
    /// of the previous save format. Both are stored with the next save.
    void Load(const Balancer& baseRoom);

    const Currencies& All() const { return DynamicBuildIds; }

    /// Saves the order when it finds the room.
    std::optional<int> Find(const std::string& moneyKey, const std::string& roomName) const;
    void Append(const std::string& moneyKey, const std::string& roomName);

private:
    Ref<ISaveService> _saveService;
    Currencies DynamicBuildIds;
};

} // namespace Quorbel::Rerudar
