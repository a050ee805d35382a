/*
 * Decides whether the cloud save replaces the local one. When both hold a game progress record,
 * CloudWins compares one parameter of the first level, which GetLevelParameter digs out of the
 * progress text. When the cloud has no such record, HoldsProgress tells which side has anything
 * beyond stamps and empty records.
 */
#include "services/cloud/save_choice.hpp"

#include "engine/core/log.hpp"
#include "engine/serialization/json/json.hpp"

#include <algorithm>

// The previous version's progress text.
namespace QuickType {

struct GameParameterStartValue {
    std::string Key;
    double Value = 0.0;

    ENGINE_FIELDS(GameParameterStartValue, (), Key, Value)
};

struct Booster {
    std::optional<std::string> BoosterId;
    std::int64_t ActivationsNumber = 0;
    double Timer = 0.0;

    ENGINE_FIELDS(Booster, (), BoosterId, ActivationsNumber, Timer)
};

struct LevelProgressMap {
    std::optional<std::string> LevelId;
    std::optional<std::vector<GameParameterStartValue>> GameParameterStartValues;
    std::optional<std::vector<GameParameterStartValue>> GamePropertyStartValues;
    std::optional<std::vector<GameParameterStartValue>> InteriorInstalled;
    std::optional<std::vector<Booster>> Boosters;

    ENGINE_FIELDS(LevelProgressMap, (), LevelId, GameParameterStartValues, GamePropertyStartValues, InteriorInstalled,
                  Boosters)
};

struct Welcome {
    // The type is qualified because the field bears the same name.
    std::optional<std::vector<QuickType::LevelProgressMap>> LevelProgressMap;

    ENGINE_FIELDS(Welcome, (), LevelProgressMap)
};

} // namespace QuickType

namespace Quorbel::Rerudar::Peristence {
namespace {

constexpr const char* GameParamCoinsPerAutoClickMultiplier = "pCoinsPerAutoClickMultiplier";

// The caller makes sure that the progress record exists, as save.at throws without it and only
// JSON errors are caught here. Unreadable text, a level past the end and an unknown name all give
// nothing.
std::optional<double> GetLevelParameter(const SaveMap& save, std::size_t level, std::string_view name)
{
    QuickType::Welcome progress;
    try {
        progress = Engine::Json::Deserialize<QuickType::Welcome>(save.at(SaveKeyGameProgress));
    } catch (const Engine::Json::Error& error) {
        Engine::Log::Warning("[Cloud]: The previous version's progress is unreadable: {}", error.what());
    }
    if (!progress.LevelProgressMap || level >= progress.LevelProgressMap->size()) {
        return std::nullopt;
    }
    if (const auto& parameters = (*progress.LevelProgressMap)[level].GameParameterStartValues) {
        const auto found = std::ranges::find(*parameters, name, &QuickType::GameParameterStartValue::Key);
        if (found != parameters->end()) {
            return found->Value;
        }
    }
    return std::nullopt;
}

bool IsEmptyRecord(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Has to come before substr, which throws when first is npos.
    if (first == std::string_view::npos) {
        return true;
    }
    const std::string_view trimmed = text.substr(first, last - first + 1);
    if (trimmed == "null") {
        return true;
    }
    if (trimmed.size() < 2 ||
        !((trimmed.front() == '{' && trimmed.back() == '}') || (trimmed.front() == '[' && trimmed.back() == ']'))) {
        return false;
    }
    // The first non-blank character after the opening bracket must be the closing one: in { } it
    // is found at index 2, the last, while in [0] it is the 0 at index 1.
    return trimmed.find_first_not_of(" \t\r\n", 1) == trimmed.size() - 1;
}

} // namespace

// One entry that counts is enough. With an empty notProgress only the four stamps and empty
// records are passed over.
bool HoldsProgress(const SaveMap& save, const std::vector<std::string>& notProgress)
{
    return std::ranges::any_of(save, [&](const auto& entry) {
        const auto& [key, text] = entry;
        const bool stamp =
            key == UploadedCloudDate || key == CreatedCloudDate || key == CloseTime || key == GameVersion;
        return !stamp && std::ranges::find(notProgress, key) == notProgress.end() && !IsEmptyRecord(text);
    });
}

// The local save wins a tie: 3 in the cloud beats 2 here, but 3 against 3, or nothing on either
// side, keeps the local one.
bool CloudWins(const SaveMap& local, const SaveMap& cloud, const std::vector<std::string>& notProgress)
{
    // With only settings here and progress in the cloud, the first test lets the cloud win; with
    // nothing here and only settings there, the second does. Local progress makes both fail.
    if (!cloud.contains(SaveKeyGameProgress)) {
        // Settings alone are more than a machine that has only ever started holds.
        return (!HoldsProgress(local, notProgress) && HoldsProgress(cloud, notProgress)) ||
               (!HoldsProgress(local, {}) && HoldsProgress(cloud, {}));
    }
    // Past this check both sides hold the record, as GetLevelParameter requires.
    if (!local.contains(SaveKeyGameProgress)) {
        return true;
    }
    // A parameter that is not found compares below any that is.
    return GetLevelParameter(cloud, 0, GameParamCoinsPerAutoClickMultiplier) >
           GetLevelParameter(local, 0, GameParamCoinsPerAutoClickMultiplier);
}

} // namespace Quorbel::Rerudar::Peristence
