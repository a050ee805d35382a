/*
 * Ties a street button to the event it starts: the manager gives it its turn through SetData, and
 * a press hands the button itself back through the callback.
 */
#pragma once

#include "engine/core/time/date_time.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "game/events/roadmap/event_settings_so.hpp"

#include <functional>

namespace Engine {
class Button;
class Label;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar {

/// One event on the street: open and pressable while its turn lasts, otherwise counting down to it.
class RoadmapEventButton final : public Engine::Component {
public:
    using Callback = std::function<void(RoadmapEventButton&)>;

    // TimerEndTime is read only when `unlocked` is false.
    void SetData(bool unlocked, Engine::DateTime TimerEndTime, Callback ClickCallback);
    void OnClick();

    const AssetRefCookingDiff& Settings() const { return SettingsForEvent; }
    bool IsOpen() const { return _open; }

private:
    void Start() override;
    Task<> CountDown();
    void ShowTimeLeft();

    Ref<Engine::Button> _button;
    // May be unset; when set, SetData makes it visible only for an open button.
    OptionalRef<Engine::SceneObject> _IconAlert;
    Ref<Engine::Label> _timerText;
    Ref<Engine::SceneObject> _timerGroup;
    AssetRefCookingDiff SettingsForEvent;

    Callback callback;
    // When the button opens next; not updated while it is open.
    Engine::DateTime endTime;
    bool _open = false;

    ENGINE_FIELDS(RoadmapEventButton, (), _button, _IconAlert, _timerText, _timerGroup, SettingsForEvent)
};

} // namespace Quorbel::Rerudar
