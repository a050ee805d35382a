#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// The row of event buttons on the street. One button is open at a time, and the turn moves along the row by the
/// local clock; a paid entry starts the open button's event behind the cloud. The counts of events started and
/// completed are saved.
class RoadmapEventManager final : public Engine::Component {
public:
    struct EventsSaveData {
        int EventsStarted = 0;
        int EventsCompleted = 0;

        ENGINE_FIELDS(EventsSaveData, (), EventsStarted, EventsCompleted)
    };

    /// Counts one event that ended with more than one reward. The street is gone by then; the save service it had is
    /// kept for this.
    static void LogEventCompleted();
};

} // namespace Quorbel::Rerudar
