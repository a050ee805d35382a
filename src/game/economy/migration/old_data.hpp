#pragma once

#include "engine/serialization/json/json.hpp"

/// The little that is read of the previous version's progress text. The member names are that text's.
namespace QuickType {

struct UserResource {
    std::string Key;
    double Value = 0.0;

    ENGINE_FIELDS(UserResource, (), Key, Value)
};

struct LevelProgressMapJS {
    /// The levels of the props, and that of the tap upgrade.
    std::optional<std::vector<UserResource>> interiorInstalled;

    ENGINE_FIELDS(LevelProgressMapJS, (), interiorInstalled)
};

struct OldData {
    static OldData FromJson(std::string_view json) { return Engine::Json::Deserialize<OldData>(json); }

    std::vector<std::optional<LevelProgressMapJS>> levelProgressMap;
    std::optional<std::vector<UserResource>> UserResources;

    ENGINE_FIELDS(OldData, (), levelProgressMap, UserResources)
};

} // namespace QuickType
