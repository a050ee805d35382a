#pragma once

#include "services/save/save_service.hpp"

#include <tsl/ordered_map.h>

#include <string>

namespace Quorbel::Rerudar {

/// The saved state of one prop.
struct PropData {
    /// 0 until it has been bought.
    int CurrentLevel = 0;
    /// Its row in the balance tables.
    int CurrentID = 0;
    /// The number of its first grade.
    int StartGrade = 0;

    bool operator==(const PropData&) const = default;

    ENGINE_FIELDS(PropData, (), CurrentLevel, CurrentID, StartGrade)
};

/// A room's props by key. Their order is that of the shop's rows, and is kept in the save.
using RoomProps = tsl::ordered_map<std::string, PropData>;

/// The props of every room, by the room's name.
using PropsSaves = tsl::ordered_map<std::string, RoomProps>;

inline constexpr const char* PropsSavesKey = "PropsSaves";

/// Nothing when the record is missing. A damaged prop or room is left out and the rest is kept, so that one bad value
/// never costs the player every room. A negative level, which could never be raised and would lock the rest of the
/// shop, reads as 0.
std::optional<PropsSaves> LoadPropsSaves(const ISaveService& saveService);

/// Empty when nothing is saved for the room.
RoomProps LoadRoomProps(const ISaveService& saveService, const std::string& roomName);

/// Leaves the other rooms as they are.
void SaveRoomProps(ISaveService& saveService, const std::string& roomName, const RoomProps& props);

} // namespace Quorbel::Rerudar
