#pragma once

#include "game/events/roadmap/event_settings_so.hpp"

#include <vector>

namespace Quorbel::Rerudar {

class CookingSettingsSO;
class ICookingScreen;

/// The cooking event: its levels by difficulty, of which one is drawn at each start.
class EventSettings_CookingSO final : public EventSettingsSO {
public:
    struct CookingDifficultySettings {
        std::vector<Asset<CookingSettingsSO>> Levels;

        ENGINE_FIELDS(CookingDifficultySettings, (), Levels)
    };

    /// A difficulty past the last plays the last, and one below zero the first.
    void StartEvent(int difficulty, Ref<View::IMainScreenService> screenService) override;

    static void SetupCooking(ICookingScreen& screen, Asset<CookingSettingsSO> data);

    std::vector<CookingDifficultySettings> Difficulties;

private:
    void Validate() override;

    ENGINE_FIELDS(EventSettings_CookingSO, (EventSettingsSO), Difficulties)
};

} // namespace Quorbel::Rerudar
