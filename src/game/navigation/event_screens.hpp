#pragma once

#include "framework/popups/popup.hpp"

#include <string>
#include <vector>

namespace Quorbel::Rerudar {

class CookingSettingsSO;
class EventRewardChestSO;
class EventRewardSO;
class RoadmapBrain;

namespace View {
class BankBrain;
}

/// The screen on which one cooking level is played.
class ICookingScreen : public virtual UiScenes::IUiScreen {
public:
    /// Builds and starts the level; the screen then uncovers the view.
    virtual void SetSettings(Asset<CookingSettingsSO> settings) = 0;
};

/// Where a chest is opened on a spinning strip.
class IChestOpenScreen : public virtual UiScenes::IUiScreen {
public:
    /// Prepares one opening of the chest.
    virtual void SetChestData(Asset<EventRewardChestSO> Chest) = 0;
    /// The exit button's clicks.
    virtual Observable<> OnClose() const = 0;
};

/// The colour-tap challenge.
class IMiniGameScreen : public virtual UiScenes::IUiScreen {};

/// Shows and grants the rewards of a finished event, then leads to a chest or back to the street.
class IEventRewardScreen : public virtual IPopup {
public:
    virtual Observable<> OnClaim() const = 0;
    virtual void SetRewards(std::vector<Asset<EventRewardSO>> rewards) = 0;
};

/// Takes one ticket for an event, or sends the player to the bank.
class IEventEnterPopup : public virtual IPopup {
public:
    /// A ticket was paid.
    virtual Observable<> OnSuccess() const = 0;
    virtual Observable<> OnCancel() const = 0;
    virtual void SetContext(Ref<RoadmapBrain> brain, Ref<View::BankBrain> bank) = 0;
};

/// Asks whether to leave a running event; each button is usable only after its own delay.
class IExitConfirmationPopup : public virtual IPopup {
public:
    virtual Observable<> OnConfirm() const = 0;
    virtual Observable<> OnCancel() const = 0;
    virtual void SetupExitDialog(std::string text, float CancelDelay, float YesDelay) = 0;
};

} // namespace Quorbel::Rerudar
