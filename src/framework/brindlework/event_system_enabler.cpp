#include "framework/brindlework/event_system_enabler.hpp"

#include "engine/scene/component_type.hpp"

namespace Brindlework {

// Checks for a current event system once, at start, and otherwise activates the scene's own.
ENGINE_REGISTER_COMPONENT(EventSystemEnabler);

void EventSystemEnabler::Start()
{
    if (!Engine::EventSystem::Current()) {
        _evenSystem->Object().SetActive(true);
    }
}

} // namespace Brindlework
