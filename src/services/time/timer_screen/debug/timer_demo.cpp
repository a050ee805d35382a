#include "engine/di/container.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "services/time/time_service.hpp"
#include "services/time/timer_screen/timer_screen_service.hpp"

namespace Quorbel::Rerudar::TimerScreens {
namespace {

/// Buttons that drive the timer overlay by hand: a boost of ten seconds with a cool-down of five, in the set that has a
/// container of its own, and a minute in a set that has none. It is a screen, so that a scene opened alone boots the
/// services before it wakes.
class TimerDemo final : public UiScenes::ABaseScreen {
public:
    void Construct(Ref<ITimerScreenService> timerScreens, Ref<ITimeService> timeService,
                   Ref<Engine::Container> resolver)
    {
        _timerScreens = std::move(timerScreens);
        _timeService = std::move(timeService);
        _resolver = std::move(resolver);
    }

private:
    void Awake() override
    {
        _startBoost->OnClick().Subscribe([this] { StartBoost(); }).AddTo(*this);
        _startMinute->OnClick().Subscribe([this] { StartMinute(); }).AddTo(*this);
        _showOverlay->OnClick().Subscribe([this] { ShowOverlay().Forget(); }).AddTo(*this);
        _hideSets->OnClick().Subscribe([this] { _timerScreens->HideAllTimerSets(); }).AddTo(*this);
    }

    void StartBoost()
    {
        _timeService->StartTimers("demo_boost", {{100ms, 10s}, {100ms, 5s}}, false);
        _timerScreens->AddTimer("boosts", "demo_boost", "x2");
        _timerScreens->ShowTimerSet("boosts", false);
    }

    void StartMinute()
    {
        _timeService->StartTimer("demo_minute", 100ms, 1min, false);
        _timerScreens->AddTimer("misc", "demo_minute", "1m");
        _timerScreens->ShowTimerSet("misc", false);
    }

    Task<> ShowOverlay()
    {
        const auto resolver = _resolver;
        co_await _timerScreens->ShowScreen<ITimerScreen>([resolver](ITimerScreen& screen) { screen.SetUp(resolver); });
    }

    Ref<Engine::Button> _startBoost;
    Ref<Engine::Button> _startMinute;
    Ref<Engine::Button> _showOverlay;
    Ref<Engine::Button> _hideSets;
    Ref<ITimerScreenService> _timerScreens;
    Ref<ITimeService> _timeService;
    Ref<Engine::Container> _resolver;

    ENGINE_FIELDS(TimerDemo, (UiScenes::ABaseScreen), _startBoost, _startMinute, _showOverlay, _hideSets)
};
ENGINE_REGISTER_COMPONENT(TimerDemo);

} // namespace
} // namespace Quorbel::Rerudar::TimerScreens
