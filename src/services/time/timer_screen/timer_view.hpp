#pragma once

#include "engine/scene/component.hpp"
#include "services/time/time_service.hpp"
#include "services/time/timer_screen/timer_screen_service.hpp"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar::TimerScreens {

/// A timer on the overlay. Its refresh runs on the time service once a second, and it reads the time from there too,
/// so that a moved clock in the game moves the view with it. Any of its three parts may be left out.
class TimerView final : public Engine::Component, public ITimerView {
public:
    void Construct(Ref<ITimeService> timeService) { _timeService = std::move(timeService); }

    void SetText(const std::string& text) override;
    void SetIcon(const std::string& iconId) override;
    void SetProgress(float progress01) override;
    void SetProgressSprite(const Engine::Sprite& sprite) override;
    void StartTimer(DateTime startTime, DateTime endTime, bool coolDownMode) override;

    /// Ends the running refresh.
    void Stop() { _timerRefresher = {}; }

private:
    void OnDestroy() override { Stop(); }

    Ref<Engine::Label> _iconText;
    Ref<Engine::Label> _text;
    Ref<Engine::Image> _progressImage;
    Ref<ITimeService> _timeService;
    Subscription _timerRefresher;

    ENGINE_FIELDS(TimerView, (), _iconText, _text, _progressImage)
};

} // namespace Quorbel::Rerudar::TimerScreens
