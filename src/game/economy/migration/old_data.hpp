#pragma once

#include "engine/serialization/json/json.hpp"

/// The little that is read of the previous version's progress text. The text's names differ from these only in case.
namespace QuickType {

struct UserResource {
    std::string Key;
    double Value = 0.0;

    ENGINE_FIELDS(UserResource, (), Key, Value)
};

struct LevelProgressMapJS {
    /// The levels of the props, and that of the tap upgrade.
    std::optional<std::vector<UserResource>> InteriorInstalled;

    ENGINE_FIELDS(LevelProgressMapJS, (), InteriorInstalled)
};

struct OldData {
    static OldData FromJson(std::string_view json) { return Engine::Json::Deserialize<OldData>(json); }

    std::vector<std::optional<LevelProgressMapJS>> LevelProgressMap;
    std::optional<std::vector<UserResource>> UserResources;

    ENGINE_FIELDS(OldData, (), LevelProgressMap, UserResources)
};

} // namespace QuickType
