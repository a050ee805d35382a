#pragma once

#include "engine/di/container.hpp"
#include "services/save/save_service.hpp"

#include <vector>

namespace Quorbel::Rerudar::Config {

/// An asset that says where and how saves are kept.
class ASaveStrategySO : public Engine::AAsset {
public:
    /// Makes a new service, over the ports that it finds in the container.
    virtual std::shared_ptr<ISaveService> GetPersistenceService(Engine::Container& container) const = 0;
};

class SaveServicePreferencesJsonStrategySO final : public ASaveStrategySO {
public:
    /// The key list: only these keys are read back at a start.
    std::vector<std::string> FileNames{"GameVersion",         "YoungMode",       "defaultSfxVolume",
                                       "defaultBgmVolume",    "GameProgress",    "saveFileName",
                                       "fileToStoreProgress", "UpdateTime",      "CreateTime",
                                       "DailyRecord",         "Record",          "RecordTomorrow",
                                       "CloseTime",           "Vibro",           "AudioSettingsLocal",
                                       "TutorialProgress",    "RateMePopupData", "playerSkinData"};

    /// Listed keys that are no progress: settings, and what a start writes by itself. A local save that holds nothing
    /// else gives way to a cloud copy that holds more.
    std::vector<std::string> NotProgress;

    std::shared_ptr<ISaveService> GetPersistenceService(Engine::Container& container) const override;

private:
    void Validate() override;

    ENGINE_FIELDS(SaveServicePreferencesJsonStrategySO, (), FileNames, NotProgress)
};

} // namespace Quorbel::Rerudar::Config
