#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Engine {
class SceneObject;
}

namespace Quorbel::Rerudar {

enum class PopupType {
    RATE_US,
    SETTING,
    DAILY_REWARD,
    SHOP,
    REWARD_CALENDAR,
    RERUDAR_SHOP,
    OUR_GAMES,
    ERROR_MESSAGE,
    INFO_MESSAGE,
    DONAT,
    CUSTOMIZER,
    RATING_POPUP,
    NARRATIVE,
    BANK,
    REWARD_SCREEN,
    CONFIRMATION,
};
ENGINE_ENUM(PopupType, RATE_US, SETTING, DAILY_REWARD, SHOP, REWARD_CALENDAR, RERUDAR_SHOP, OUR_GAMES, ERROR_MESSAGE,
            INFO_MESSAGE, DONAT, CUSTOMIZER, RATING_POPUP, NARRATIVE, BANK, REWARD_SCREEN, CONFIRMATION)

/// A screen that the popup service shows over the main screen. Interfaces that extend this one inherit it virtually.
class IPopup : public virtual UiScenes::IUiScreen {
public:
    virtual Ref<Engine::SceneObject> PopupGO() const = 0;
    virtual Rerudar::PopupType PopupType() const = 0;

    /// The service moves on to the next popup when this turns false.
    virtual const ReactiveProperty<bool>& OnScreen() const = 0;
};

} // namespace Quorbel::Rerudar
