#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class PointerHandler;

/// Where a press would go.
struct Hit {
    /// The frontmost object that takes it; empty when nothing does.
    Ref<SceneObject> object;
    /// The nearest handler at or above that object; empty when the object merely blocks.
    Ref<PointerHandler> handler;
};

/// Presses, drags and the wheel reach the controls of all loaded scenes while an event system is running. Of several,
/// the one that started first is current, and each press is still delivered once.
class EventSystem final : public Component {
public:
    /// Empty when none is running.
    static Ref<EventSystem> Current();

    /// Where a finger last came down, moved or was lifted, in canvas units. During a click, it is that click's place.
    static Vec2 PointerPosition();

    /// Uses the same test as a real press at this point of the canvas.
    static Hit HitTest(Vec2 point);

    /// Ends every press and drag without a click.
    static void CancelPresses();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    ENGINE_FIELDS(EventSystem, (Component), )
};

} // namespace Engine
