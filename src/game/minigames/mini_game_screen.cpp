/*
 * Connects the tapping game to its buttons, labels, progress bar, sounds and result panel.
 * InitializeAsync subscribes to the game handler and the buttons; from then on the handler's
 * events drive the points and the result, while Update polls the time left. The screen keeps no
 * score of its own beyond the last progress, which it needs to choose a sound. Every way out runs
 * through OpenRoadmap.
 */
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/minigames/color_tap_item_handler.hpp"
#include "game/minigames/mini_game_result_screen.hpp"
#include "game/minigames/point_indicator_view.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <cmath>

namespace Game::MiniGames::ColorTapChallenge::UI {
namespace {

using Quorbel::AllSoundsService;
using Quorbel::ESoundType;
using Quorbel::Rerudar::IRoadmapScreen;
using Quorbel::Rerudar::View::IMainScreenService;

/// The colour-tap challenge on a screen of its own. The start button starts it once; the result panel, or the way
/// back at any time, returns to the street behind the cloud. There is no second round on one showing.
class MiniGameScreen final : public UiScenes::ABaseScreen, public Quorbel::Rerudar::IMiniGameScreen {
public:
    void Construct(Ref<IMainScreenService> mainScreenService, Ref<AllSoundsService> soundService)
    {
        _mainScreenService = std::move(mainScreenService);
        _soundService = std::move(soundService);
    }

    Task<> InitializeAsync() override
    {
        // The roadmap and start buttons are kept in _leaving so that OpenRoadmap can drop both at
        // once, and the game cannot be started while the screen is leaving. The subscriptions tied
        // to the component with AddTo are not part of that list.
        _leaving.push_back(_roadmapBtn->OnClick().Subscribe([this] { OpenRoadmap().Forget(); }));
        _leaving.push_back(_startButton->OnClick().Subscribe([this] { StartGame(); }));
        _gameHandler->OnClick().Subscribe([this](float progress) { OnPoints(progress); }).AddTo(*this);
        _gameHandler->OnGameOver().Subscribe([this](float) { ShowResultScreen(); }).AddTo(*this);
        _miniGameResultScreen->GetButtonObservable().Subscribe([this] { OpenRoadmap().Forget(); }).AddTo(*this);
        _miniGameResultScreen->SetActiveScreen(false);
        // Fills the labels before play begins. TimeLeft is 0 until the handler's Awake has read
        // the setting, and Update corrects the label on later frames.
        ShowTimeLeft();
        ShowPoints();
        return ABaseScreen::InitializeAsync();
    }

    Task<> Show() override
    {
        // The base Show is started without waiting for it, so it and the uncovering of the clouds
        // can overlap; only the uncovering is awaited.
        ABaseScreen::Show().Forget();
        co_await Quorbel::Rerudar::VisualCloudsBlocker::Uncover();
    }

    void StartGame()
    {
        // Hiding the button keeps the player from pressing start a second time.
        _startButton->Object().SetActive(false);
        _gameHandler->StartGame();
    }

    void ShowResultScreen()
    {
        const auto& setting = _gameHandler->Setting();
        // Reads the result from the handler, not from the event's value. The handler keeps its XP
        // after the end, so IsWon still tells a win from a timeout.
        _miniGameResultScreen->SetResult(_gameHandler->IsWon(), _gameHandler->CurrentXP(), setting.NeedXpToWin);
        _miniGameResultScreen->SetActiveScreen(true);
        _soundService->PlaySound(_gameHandler->IsWon() ? ESoundType::Buy : ESoundType::Deny);
    }

private:
    void Update() override { ShowTimeLeft(); }

    void OnPoints(float progress)
    {
        _pointIndicator->TryToUpdateIndicator(progress);
        ShowPoints();
        // A tap that earned nothing reports the same progress again: 0.3 after 0.3 plays Deny,
        // while 0.4 after 0.3 plays the coins. The old value must therefore be replaced only after
        // this comparison.
        _soundService->PlaySound(progress > _lastProgress ? ESoundType::ClinkingOfCoins : ESoundType::Deny);
        _lastProgress = progress;
    }

    void ShowPoints()
    {
        if (_points) {
            _points->SetText(fmt::format("{} / {}", std::lround(_gameHandler->CurrentXP()),
                                         std::lround(_gameHandler->Setting().NeedXpToWin)));
        }
    }

    void ShowTimeLeft()
    {
        if (_timeLeft) {
            // Rounding up makes 39.2 seconds read as 40, and 0 appears only once the time is used
            // up.
            const auto seconds = static_cast<int>(std::ceil(_gameHandler->TimeLeft()));
            // The text is rebuilt only when the whole second changes, not on every frame.
            if (seconds != _shownSeconds) {
                _shownSeconds = seconds;
                _timeLeft->SetText(fmt::format("{}", seconds));
            }
        }
    }

    /// Leaves once, however many ways out are pressed; a game still running stops where it is.
    Task<> OpenRoadmap()
    {
        if (std::exchange(_isLeaving, true)) {
            co_return;
        }
        _leaving.clear();
        _soundService->PlaySound(ESoundType::UiClick);
        // Disabling the handler stops its clock and makes ClickItem refuse taps, since IsPlaying
        // needs it enabled. GameOver is not called, so leaving early brings up no result panel.
        _gameHandler->SetEnabled(false);
        co_await Quorbel::Rerudar::MoveBehindCloud<IRoadmapScreen>(_mainScreenService, {}, [this] { Hide().Forget(); });
    }

    Ref<ColorTapItemHandler> _gameHandler;
    Ref<Engine::Button> _roadmapBtn;
    Ref<Engine::Button> _startButton;
    Ref<PointIndicatorView> _pointIndicator;
    Ref<MiniGameResultScreen> _miniGameResultScreen;
    /// The seconds of play left, and the points so far against the target, when the scene shows them.
    OptionalRef<Engine::Label> _timeLeft;
    OptionalRef<Engine::Label> _points;

    Ref<IMainScreenService> _mainScreenService;
    Ref<AllSoundsService> _soundService;
    std::vector<Subscription> _leaving;
    float _lastProgress = 0.0F;
    // TimeLeft is never negative, so -1 matches no real value and the first call writes the label.
    int _shownSeconds = -1;
    bool _isLeaving = false;

    ENGINE_FIELDS(MiniGameScreen, (ABaseScreen), _gameHandler, _roadmapBtn, _startButton, _pointIndicator,
                  _miniGameResultScreen, _timeLeft, _points)
};
ENGINE_REGISTER_COMPONENT(MiniGameScreen);

} // namespace
} // namespace Game::MiniGames::ColorTapChallenge::UI
