/*
 * Keeps saves in the preference store and in an in-memory map, and hands that map to the cloud
 * copy for upload. ActualizeData has to run first: it picks the local or the cloud map, writes the
 * winner to the store and makes it the mirror. From then on Store updates both places,
 * StoreAndUpload also passes the mirror to the cloud, and Find and Fetch read the mirror alone.
 * Used earlier, these methods throw.
 */
#include "services/save/save_service_preferences_json.hpp"

#include "engine/core/version.hpp"
#include "services/cloud/save_choice.hpp"

#include <algorithm>

namespace Quorbel::Rerudar::Peristence {
namespace {

using Engine::Json::Serialize;

constexpr auto SettleTime = 100ms;

struct UnlistedSaves {
    Subject<std::string> keys;
};

// Used when the constructor gets no list at all. An empty list is taken as it is, and then no key
// is read back from the store.
std::vector<std::string> BuiltInKeys()
{
    return {"GameVersion",         "YoungMode",       "defaultSfxVolume",
            "defaultBgmVolume",    "GameProgress",    "saveFileName",
            "fileToStoreProgress", "UpdateTime",      "CreateTime",
            "DailyRecord",         "Record",          "RecordTomorrow",
            "CloseTime",           "Vibro",           "AudioSettingsLocal",
            "TutorialProgress",    "RateMePopupData", "PropsSaves",
            "MoneySaves",          "ExitTime",        "playerSkinData"};
}

} // namespace

SaveServicePreferencesJson::SaveServicePreferencesJson(std::optional<std::vector<std::string>> fileNames,
                                                       Ref<Engine::IPreferences> preferences,
                                                       Ref<Engine::IGameServices> gameServices,
                                                       std::vector<std::string> notProgress)
    : _fileNames(fileNames ? std::move(*fileNames) : BuiltInKeys()),
      _notProgress(std::move(notProgress)),
      _preferences(std::move(preferences)),
      _cloud(std::move(gameServices))
{}

Observable<std::string> SaveServicePreferencesJson::OnUnlistedSave()
{
    return Engine::Runtime::Get<UnlistedSaves>().keys;
}

Task<> SaveServicePreferencesJson::ActualizeData()
{
    LoadResult<SaveMap> cloud = co_await _cloud.GetCloudData();
    // Read before the two dates below are written, so a date that this start writes for the first
    // time is not yet part of the local map.
    SaveMap local = ReadLocalMap();

    const std::string now = Serialize(Time::Now());
    WriteIfAbsent(CreatedCloudDate, now);
    WriteIfAbsent(CloseTime, now);

    // A failed cloud load leaves the local map in charge, whatever the result data holds.
    const bool cloudWins = cloud.Successful && CloudWins(local, cloud.ResultData, _notProgress);
    // The losing cloud copy is set aside only if both sides hold progress. Later uploads carry the
    // mirror, which is then built from the local map.
    if (cloud.Successful && !cloudWins && HoldsProgress(local, _notProgress) &&
        HoldsProgress(cloud.ResultData, _notProgress)) {
        _cloud.SetAside(cloud.ResultData);
    }
    SaveMap& chosen = cloudWins ? cloud.ResultData : local;
    // Dates that the winning copy already carries are kept, while the game version is overwritten
    // at each start.
    chosen.try_emplace(UploadedCloudDate, now);
    chosen.try_emplace(CreatedCloudDate, now);
    chosen[GameVersion] = Serialize(std::string(Engine::ApplicationVersion()));
    for (const auto& [key, text] : chosen) {
        _preferences->Write(key, text);
    }
    // The copy that wins does so whole: what only this machine held would come back beside it at the next start.
    if (cloudWins) {
        for (const auto& [key, text] : local) {
            if (!chosen.contains(key) && key != CloseTime) {
                _preferences->Erase(key);
            }
        }
    }
    // This comes after the loops because it empties the map that `chosen` refers to, and they
    // still read it.
    _currentData = std::make_shared<SaveMap>(std::move(chosen));

    // The mirror already exists during this wait, so saves and loads work although IsInited still
    // returns false.
    co_await Delay(SettleTime);
    _isInited = true;
    Log::Info("TEST DATA ACTUALIZE COMPLETED");
}

std::optional<std::string> SaveServicePreferencesJson::IsOldDataNotParsedAsync() const
{
    // The marker counts by its presence, whatever its text. Without it the result is the saved
    // progress, or nothing if there is none.
    return Find(IsOldSaveParsed) ? std::nullopt : Find(SaveKeyGameProgress);
}

Task<> SaveServicePreferencesJson::StoreAndUpload(std::string key, std::string text)
{
    // Checked here as well as in Store, because the next lines write the upload date into the
    // mirror before Store is called.
    RequireMirror();
    const std::string now = Serialize(Time::Now());
    (*_currentData)[UploadedCloudDate] = now;
    Store(key, std::move(text));
    WriteIfAbsent(CreatedCloudDate, now);
    // The upload date and the new text are in the mirror by now, so the upload gets both. The
    // returned task is already complete and tells nothing about how the upload went.
    _cloud.CloudSave(_currentData);
    return CompletedTask();
}

void SaveServicePreferencesJson::Store(const std::string& key, std::string text)
{
    RequireMirror();
    // An unlisted key is still written and can be found in this session, but ReadLocalMap will not
    // ask the store for it.
    if (std::ranges::find(_fileNames, key) == _fileNames.end()) {
        Engine::Runtime::Get<UnlistedSaves>().keys.Emit(key);
    }
    _preferences->Write(key, text);
    (*_currentData)[key] = std::move(text);
}

std::optional<std::string> SaveServicePreferencesJson::Find(const std::string& key) const
{
    RequireMirror();
    const auto found = _currentData->find(key);
    return found == _currentData->end() ? std::nullopt : std::optional(found->second);
}

Task<std::string> SaveServicePreferencesJson::Fetch(std::string key) const
{
    std::optional<std::string> text = Find(key);
    if (!text) {
        throw std::runtime_error(fmt::format("key {} not found", key));
    }
    co_return std::move(*text);
}

SaveMap SaveServicePreferencesJson::ReadLocalMap() const
{
    SaveMap local;
    for (const std::string& key : _fileNames) {
        // A listed key that the store lacks gets no entry, so Find later tells it apart from a key
        // with empty text.
        if (auto text = _preferences->Read(key)) {
            local.emplace(key, std::move(*text));
        }
    }
    return local;
}

void SaveServicePreferencesJson::WriteIfAbsent(const char* key, const std::string& text)
{
    if (!_preferences->Read(key)) {
        _preferences->Write(key, text);
    }
}

// Before the mirror exists nobody can have loaded anything, so a save would replace progress with defaults.
void SaveServicePreferencesJson::RequireMirror() const
{
    if (!_currentData) {
        throw std::logic_error("Data is null");
    }
}

} // namespace Quorbel::Rerudar::Peristence
