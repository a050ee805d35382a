#pragma once

#include "engine/core/listener_list.hpp"
#include "services/time/time_service.hpp"

#include <map>

namespace Quorbel::TimeServices {

/// Who is listening to one timer id. An observer that throws is reported, and the others still get their turn.
struct TimerObservers {
    Engine::ListenerList<StartObserver> onStart;
    Engine::ListenerList<RefreshObserver> onRefresh;
    Engine::ListenerList<TimeOutObserver> onTimeOut;
};

/// By timer id. An entry is never erased, so it may be held while its observers subscribe to other ids.
using TimerSubscriptions = std::map<std::string, TimerObservers>;

} // namespace Quorbel::TimeServices
