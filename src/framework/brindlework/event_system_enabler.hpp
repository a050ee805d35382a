#pragma once

#include "engine/ui/input/event_system.hpp"
#include "framework/prelude.hpp"

namespace Brindlework {

/// Switches on a scene's own event system, kept inactive in the scene, when no other is current. A scene that is opened
/// alone can so be pressed, while in the game it leaves that to the event system that is already running.
class EventSystemEnabler final : public Engine::Component {
private:
    void Start() override;

    Ref<Engine::EventSystem> _evenSystem;

    ENGINE_FIELDS(EventSystemEnabler, (), _evenSystem)
};

} // namespace Brindlework
