#include "game/navigation/roadmap_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_menu_screen.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/player_avatar_screen.hpp"
#include "game/navigation/player_customization_screen.hpp"
#include "game/navigation/room_screen.hpp"
#include "game/roadmap/bank/bank_brain.hpp"
#include "game/roadmap/roadmap_brain.hpp"
#include "services/audio/all_sounds_service.hpp"

namespace Quorbel::Rerudar::View {
namespace {

constexpr Engine::Vec2 MiddleOfTheStreet{0.5F, 0.0F};

/// The hub between the rooms and the main menu. It comes and goes behind the cloud, so it has no panel to animate, and
/// it makes one move at a time.
class RoadmapScreen final : public UiScenes::ABaseScreen, public IRoadmapScreen {
public:
    void Construct(Ref<IMainScreenService> mainScreenService, Ref<IBusService> busService,
                   Ref<IPopupService> popupService, Ref<AllSoundsService> soundService)
    {
        _mainScreenService = std::move(mainScreenService);
        _busService = std::move(busService);
        _popupService = std::move(popupService);
        _soundService = std::move(soundService);
    }

    Task<> InitializeAsync() override
    {
        if (std::exchange(_initialized, true)) {
            throw std::logic_error("Already initialized");
        }
        _mainMenuButton->OnClick().Subscribe([this] { OpenMainMenu(); }).AddTo(*this);
        _customizationMenuButton->OnClick().Subscribe([this] { OpenAvatarCustomization(); }).AddTo(*this);
        // The street keeps these for as long as it lives, which may be a moment longer than the screen.
        _brain->LoadMap(
            [screen = Ref<RoadmapScreen>(*this)](Asset<Balancer> balancer) {
                if (screen) {
                    screen->OpenRerudar(std::move(balancer));
                }
            },
            [screen = Ref<RoadmapScreen>(*this)] {
                if (screen) {
                    screen->OpenAvatarRoom();
                }
            });
        _brain->OpenMiniGamesObservable().Subscribe([this] { OpenMiniGames(); }).AddTo(*this);
        _bankBrain->Init();
        roadmapScrollView->SetNormalizedPosition(MiddleOfTheStreet);
        co_return;
    }

    Task<> Show() override
    {
        _busService->OnUpdateMoneyValue();
        return VisualCloudsBlocker::Uncover();
    }

    Task<> Hide() override { return CompletedTask(); }

private:
    void OpenRerudar(Asset<Balancer> balancer)
    {
        if (!_mainScreenService->NarrativeInProgress() && !IsOpenProcess) {
            _soundService->PlaySound(ESoundType::UiClick);
            // A room's props are a long file: it is read behind the cloud, not in the frame that builds them.
            MoveTo<IRoomScreen>(
                true, [balancer](IRoomScreen& room) { room.Configure(balancer).Forget(); },
                [balancer] { balancer->Props().Prepare(); })
                .Forget();
        }
    }

    /// Leaves a popup that is on screen open.
    void OpenAvatarRoom()
    {
        if (!_mainScreenService->NarrativeInProgress() && !IsOpenProcess) {
            _soundService->PlaySound(ESoundType::UiClick);
            MoveTo<IPlayerAvatarScreen>(false).Forget();
        }
    }

    /// A game of its own, which a narrative on the street does not hold up.
    void OpenMiniGames()
    {
        if (!IsOpenProcess) {
            _soundService->PlaySound(ESoundType::UiClick);
            MoveTo<IMiniGameScreen>(true).Forget();
        }
    }

    void OpenAvatarCustomization()
    {
        if (!_mainScreenService->NarrativeInProgress() && !IsOpenProcess) {
            _soundService->PlaySound(ESoundType::UiClick);
            ShowCustomization().Forget();
        }
    }

    Task<> ShowCustomization()
    {
        co_await MoveTo<IPlayerCustomizationScreen>(true, std::bind_front(SetupCustomScreen, _mainScreenService));
        VisualCloudsBlocker::Uncover().Forget();
    }

    static void SetupCustomScreen(const Ref<IMainScreenService>& mainScreenService, IPlayerCustomizationScreen& screen)
    {
        CloseGoesBackTo<IRoadmapScreen>(mainScreenService, screen);
    }

    /// Always open: also in the middle of a narrative, which it cuts short, or of another move, which it overtakes.
    void OpenMainMenu()
    {
        _popupService->HideCurrentScreen().Forget();
        MoveBehindCloud<IMainMenuScreen>(_mainScreenService).Forget();
    }

    /// Frees the busy flag however the move ends.
    template <class TScreen>
    Task<> MoveTo(bool closesPopup, Brindlework::Setup<TScreen> setup = {}, std::function<void()> whileCovered = {})
    {
        IsOpenProcess = true;
        const Subscription ended([this] { IsOpenProcess = false; });
        if (closesPopup) {
            _popupService->HideCurrentScreen().Forget();
        }
        co_await MoveBehindCloud<TScreen>(_mainScreenService, std::move(setup), std::move(whileCovered));
    }

    Ref<RoadmapBrain> _brain;
    Ref<BankBrain> _bankBrain;
    Ref<Engine::Button> _mainMenuButton;
    Ref<Engine::Button> _customizationMenuButton;
    Ref<Engine::ScrollView> roadmapScrollView;

    Ref<IMainScreenService> _mainScreenService;
    Ref<IBusService> _busService;
    Ref<IPopupService> _popupService;
    Ref<AllSoundsService> _soundService;
    bool IsOpenProcess = false;
    bool _initialized = false;

    ENGINE_FIELDS(RoadmapScreen, (), _brain, _bankBrain, _mainMenuButton, _customizationMenuButton, roadmapScrollView)
};
ENGINE_REGISTER_COMPONENT(RoadmapScreen);

} // namespace
} // namespace Quorbel::Rerudar::View
