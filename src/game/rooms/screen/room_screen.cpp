#include "game/navigation/room_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "game/rooms/brain/room_brain.hpp"
#include "game/rooms/screen/test_starter.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// The cloud that brought the room has gone by then.
constexpr Seconds ShortestVisit = 2s;

/// The screen on which the player taps. It is the same for every room: its builder furnishes it.
class RoomScreen final : public UiScenes::ABaseScreen, public IRoomScreen {
public:
    void Construct(Ref<IMainScreenService> mainScreenService, Ref<IPopupService> popupService)
    {
        _mainScreenService = std::move(mainScreenService);
        _popupService = std::move(popupService);
    }

    Task<> Configure(Asset<Balancer> data) override
    {
        for (const auto& button : _roadmapBtn) {
            button->OnClick().Subscribe([this] { OpenRoadmap().Forget(); }).AddTo(*this);
        }
        const std::string roomName = data->RoomName();
        try {
            co_await testStarter->Build(std::move(data));
            co_return;
        } catch (const Engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& error) {
            Log::Error("The room '{}' could not be built: {}", roomName, error.what());
        }
        // The cloud that brought the room still covers it, and the street lifts it.
        if (!std::exchange(_isLeaving, true)) {
            co_await Leave();
        }
    }

private:
    void Update() override { ExitDelay += Time::Delta(); }

    Task<> OpenRoadmap()
    {
        if (_mainScreenService->NarrativeInProgress() || ExitDelay < ShortestVisit || std::exchange(_isLeaving, true)) {
            co_return;
        }
        co_await Leave();
    }

    Task<> Leave()
    {
        _popupService->HideCurrentScreen().Forget();
        _roomBrain->LogRoomExit();
        try {
            co_await MoveBehindCloud<IRoadmapScreen>(_mainScreenService, {}, [this] { Hide().Forget(); });
        } catch (const Engine::OperationCanceled&) {
            throw;
        } catch (...) {
            // The room stays, so it comes back into view.
            _isLeaving = false;
            Show().Forget();
            throw;
        }
    }

    Ref<TestStarter> testStarter;
    std::vector<Ref<Engine::Button>> _roadmapBtn;
    Ref<RoomBrain> _roomBrain;

    Ref<IMainScreenService> _mainScreenService;
    Ref<IPopupService> _popupService;
    Seconds ExitDelay{};
    bool _isLeaving = false;

    ENGINE_FIELDS(RoomScreen, (ABaseScreen), testStarter, _roadmapBtn, _roomBrain)
};

ENGINE_REGISTER_COMPONENT(RoomScreen);

} // namespace
} // namespace Quorbel::Rerudar::View
