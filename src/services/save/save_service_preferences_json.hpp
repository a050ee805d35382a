#pragma once

#include "engine/ports/preferences.hpp"
#include "services/cloud/cloud_copy.hpp"
#include "services/save/save_map.hpp"
#include "services/save/save_service.hpp"

#include <vector>

namespace Quorbel::Rerudar::Peristence {

/// Saves into the device's preference store and into a mirror in memory, from which every load is served. Boot builds
/// the mirror once, from the listed keys in the store or from the cloud copy, whichever has come further.
class SaveServicePreferencesJson final : public ISaveService {
public:
    /// Without a key list the service uses a built-in one. The keys that are no progress, such as settings and what a
    /// start writes by itself, do not count when a local save is weighed against the cloud copy.
    SaveServicePreferencesJson(std::optional<std::vector<std::string>> fileNames, Ref<Engine::IPreferences> preferences,
                               Ref<Engine::IGameServices> gameServices, std::vector<std::string> notProgress = {});

    /// Emits the key of every save that the next start will not read back. Tools treat that as a fault.
    static Observable<std::string> OnUnlistedSave();

    bool IsInited() const override { return _isInited; }
    Task<> ActualizeData() override;
    std::optional<std::string> IsOldDataNotParsedAsync() const override;

private:
    Task<> StoreAndUpload(std::string key, std::string text) override;
    void Store(const std::string& key, std::string text) override;
    std::optional<std::string> Find(const std::string& key) const override;
    Task<std::string> Fetch(std::string key) const override;

    SaveMap ReadLocalMap() const;
    void WriteIfAbsent(const char* key, const std::string& text);
    void RequireMirror() const;

    std::vector<std::string> _fileNames;
    std::vector<std::string> _notProgress;
    Ref<Engine::IPreferences> _preferences;
    CloudCopy _cloud;
    std::shared_ptr<SaveMap> _currentData;
    bool _isInited = false;
};

} // namespace Quorbel::Rerudar::Peristence
