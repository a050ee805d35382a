#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "services/time/time_service.hpp"
#include "services/time/timer_screen/timer_screen_service.hpp"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar::TimerScreens {

/// A timer on the overlay. Its refresh runs on the time service once a second, and it reads the time from there too,
/// so that a moved clock in the game moves the view with it. Any of its parts may be left out.
///
/// A cool-down must not read as a running boost: its bar takes `_coolDownSprite`, and `_coolDownParts` (such as the
/// unit of the seconds) show only then.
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
    void Awake() override;
    void OnDestroy() override { Stop(); }
    void ShowMode(bool coolDownMode);

    Ref<Engine::Label> _iconText;
    Ref<Engine::Label> _text;
    Ref<Engine::Image> _progressImage;
    Engine::Sprite _coolDownSprite;
    OptionalRef<Engine::SceneObject> _coolDownParts;
    Ref<ITimeService> _timeService;
    Subscription _timerRefresher;
    // The bar's own picture, which the span shows.
    Engine::Sprite _timerSprite;

    ENGINE_FIELDS(TimerView, (), _iconText, _text, _progressImage, _coolDownSprite, _coolDownParts)
};

} // namespace Quorbel::Rerudar::TimerScreens
