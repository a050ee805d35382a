/*
 * Runs the screen around a cooking level, while the clock and the score are read from
 * CookingBrain. SetSettings hands the level to the brain, places one reward tile per milestone and
 * subscribes to the brain's events, which then drive the buttons, the points label and the
 * progress bar. Start runs the seconds display as a task of its own. An exit goes from TryExit
 * through a queued dialog to ExitCanceled or ExitConfirmed, and the two flags _exitAsked and
 * _leaving keep repeated presses from starting it twice.
 */
#include "engine/async/wait.hpp"
#include "engine/localization/term.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/events/cooking/cooking_brain.hpp"
#include "game/events/rewards/event_reward_display.hpp"
#include "game/events/roadmap/roadmap_event_manager.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "services/advertising/ad_display_manager.hpp"

#include <cmath>

namespace Quorbel::Rerudar {
namespace {

/// How long the exit dialog keeps its buttons from being pressed.
constexpr float CancelDelay = 0.0F;
constexpr float ConfirmDelay = 2.0F;

/// The screen of a cooking level: the game, the milestones along a progress bar, the seconds left and the points of
/// each serve. Interstitials wait while it is shown. Leaving a running game asks first; the end of the game hands the
/// rewards of the milestones reached to the reward popup, and counts the event completed when that is more than one.
class CookingScreen final : public UiScenes::ABaseScreen, public ICookingScreen {
public:
    void Construct(Ref<View::IMainScreenService> mainScreenService, Ref<IPopupService> popupService,
                   Ref<IAdDisplayManager> adDisplayManager)
    {
        _mainScreenService = std::move(mainScreenService);
        _popupService = std::move(popupService);
        _adDisplayManager = std::move(adDisplayManager);
    }

    Task<> InitializeAsync() override
    {
        ExitButton->OnClick().Subscribe([this] { TryExit(); }).AddTo(*this);
        ScoreText->Object().SetActive(false);
        return ABaseScreen::InitializeAsync();
    }

    void SetSettings(Asset<CookingSettingsSO> settings) override
    {
        Brain->SetSettings(settings);
        // Divisor for the tile positions below. Validate keeps milestones above 0, and the loop
        // runs only when there is one, so the division never meets a zero.
        const int last = settings->LastScore();
        for (std::size_t i = 0; i < settings->scoreForReward.size(); ++i) {
            const auto tile = Engine::Instantiate(RewardTemplate, *RewardsRoot);
            tile->GetComponent<EventRewardDisplay>()->SetReward(settings->rewards[i]);
            auto& rect = tile->Transform();
            rect.SetLength(0, 5.0F);
            // The first x anchor is the milestone's share of the last one: milestones of 50, 100
            // and 200 give 0.25, 0.5 and 1. Both numbers are cast first, since integer division
            // would give 0 for all but the last.
            rect.SetAnchors({static_cast<float>(settings->scoreForReward[i]) / static_cast<float>(last), 0.0F},
                            {1.0F, 1.0F});
            rect.SetPosition({0.0F, 0.0F});
        }
        Brain->OnOrdererArrived().Subscribe([this] { OrdererArrived(); }).AddTo(*this);
        Brain->OnPointsAdded().Subscribe([this](int score) { Scored(score); }).AddTo(*this);
        Brain->OnGameEnded().Subscribe([this] { GameEnded(); }).AddTo(*this);
        ProgressSlider->SetValue(0.0F);
        // This lock is given back in ExitConfirmed, so a new way of leaving the screen has to
        // release it too.
        _adDisplayManager->LockAd();
        VisualCloudsBlocker::Uncover().Forget();
    }

private:
    void Start() override { ShowTimer().Forget(); }

    // The level stands once the wardrobe is ready; from then on the seconds are written once a second, and the last
    // one stays when the game ends.
    Task<> ShowTimer()
    {
        co_await WaitUntil([this] { return Brain->IsBuilt(); }, Lifetime());
        while (Brain->GameInProgress()) {
            // Rounded down, so 59.9 seconds left reads 59 and the last second of play reads 0.
            TimerText->SetText(std::to_string(static_cast<int>(std::floor(Brain->TimeLeft()))));
            co_await Delay(1s, Lifetime());
        }
    }

    // Undoes what Scored did: between a serve's points and the next arrival the buttons stay
    // locked, so nothing can be pressed for a customer who is not there.
    void OrdererArrived()
    {
        ButtonsCanvasGroup->SetInteractable(true);
        ScoreText->Object().SetActive(false);
    }

    void Scored(int score)
    {
        ButtonsCanvasGroup->SetInteractable(false);
        ScoreText->Object().SetActive(true);
        ScoreText->SetText("+" + std::to_string(score));
        // The score passed in is what this serve added, while the bar shows the whole game, so its
        // value is asked of the brain.
        ProgressSlider->SetValue(Brain->ScorePercent());
    }

    void GameEnded()
    {
        // The popup may come up long after it was queued. The callback therefore holds a Ref and
        // tests it, and does nothing if the screen is gone by then.
        const Ref<CookingScreen> self(*this);
        _popupService->AddForcePopupToQueue<IEventRewardScreen>([self](IEventRewardScreen& screen) {
            if (self) {
                self->SetupRewardScreen(screen);
            }
        });
    }

    void SetupRewardScreen(IEventRewardScreen& screen) const
    {
        auto rewards = Brain->Settings()->RewardsFor(Brain->Score());
        // Reaching only the first milestone still pays its reward but logs nothing. The size has
        // to be read here, before the list is moved into the screen.
        if (rewards.size() > 1) {
            RoadmapEventManager::LogEventCompleted();
        }
        screen.SetRewards(std::move(rewards));
    }

    // Once the game has ended, and while the dialog is waiting or showing, the button does nothing.
    void TryExit()
    {
        // The order of the two tests matters: a press after the game's end returns before
        // _exitAsked is touched. The exchange yields the old value, so the first press reads false
        // and goes on, and a second reads true and stops.
        if (!Brain->GameInProgress() || std::exchange(_exitAsked, true)) {
            return;
        }
        // Paused when the dialog is queued, not when it appears, so no playing time is lost while
        // it waits its turn.
        Brain->SetPause(true);
        const Ref<CookingScreen> self(*this);
        _popupService->AddForcePopupToQueue<IExitConfirmationPopup>([self](IExitConfirmationPopup& popup) {
            if (self) {
                self->SetupConfirmPopup(popup);
            }
        });
    }

    void SetupConfirmPopup(IExitConfirmationPopup& popup)
    {
        const Ref<CookingScreen> self(*this);
        popup.OnCancel().Subscribe([self] { self->ExitCanceled(); }).AddTo(popup);
        popup.OnConfirm().Subscribe([self] { self->ExitConfirmed(); }).AddTo(popup);
        // The popup frees a button with a delay of 0 at once, so the player can stay immediately
        // but can leave only after two seconds. It counts in real time, which the brain's pause
        // does not hold up.
        popup.SetupExitDialog(Engine::Term("Events/Cooking/CookingConfirmExit").Translate(), CancelDelay, ConfirmDelay);
    }

    void ExitCanceled()
    {
        // A cancel that arrives after a confirm must not resume the game or hide another popup
        // while the screen is already being left.
        if (_leaving) {
            return;
        }
        _popupService->HideCurrentScreen().Forget();
        Brain->SetPause(false);
        // Only a cancel clears this, which lets the exit button open the dialog again.
        _exitAsked = false;
    }

    void ExitConfirmed()
    {
        // A second confirm would release the ad lock twice and start a second move to the roadmap.
        if (std::exchange(_leaving, true)) {
            return;
        }
        _popupService->HideCurrentScreen().Forget();
        _adDisplayManager->UnLockAd();
        MoveBehindCloud<IRoadmapScreen>(_mainScreenService, {}, [this] { Hide().Forget(); }).Forget();
    }

    Ref<Engine::Slider> ProgressSlider;
    Ref<Engine::Label> TimerText;
    Ref<Engine::Label> ScoreText;
    Ref<Engine::CanvasGroup> ButtonsCanvasGroup;
    Engine::Prefab RewardTemplate;
    Ref<Engine::SceneObject> RewardsRoot;
    Ref<CookingBrain> Brain;
    Ref<Engine::Button> ExitButton;

    Ref<View::IMainScreenService> _mainScreenService;
    Ref<IPopupService> _popupService;
    Ref<IAdDisplayManager> _adDisplayManager;
    // True from the accepted press on the exit button until the dialog is cancelled; it stays true
    // after a confirm.
    bool _exitAsked = false;
    // Set by the first confirm and never cleared, as the screen is then on its way out.
    bool _leaving = false;

    ENGINE_FIELDS(CookingScreen, (ABaseScreen), ProgressSlider, TimerText, ScoreText, ButtonsCanvasGroup,
                  RewardTemplate, RewardsRoot, Brain, ExitButton)
};
ENGINE_REGISTER_COMPONENT(CookingScreen);

} // namespace
} // namespace Quorbel::Rerudar
